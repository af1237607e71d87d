// The translation tables of the program's windows, one column per
// language: English, Danish, Norwegian, French, German, Swedish, Italian.
#include "table/WindowTexts.h"

namespace quintrel::table {

namespace {

std::array<TLanguageFont, LanguageColumns> Fonts(int c0, int c1, int c2, int c3, int c4, int c5,
                                                 int c6) {
  const QString face = QStringLiteral("MS Sans Serif");
  return {{{face, c0}, {face, c1}, {face, c2}, {face, c3}, {face, c4}, {face, c5}, {face, c6}}};
}

std::vector<TTextRow> DeskTopRows() {
  std::vector<TTextRow> rows;
  // Components whose caption is empty in every language: applying a
  // language empties them, and the window fills them again itself.
  for (const char* key :
       {FormKey, "BidReviewPanel", "BidSysLabel", "BidTopPan", "C1", "C2", "C3", "C4", "C5", "C6",
        "C7", "D1", "D2", "D3", "D4", "D5", "D6", "D7", "Dup", "DupBd", "EndofBidding",
        "EndofScoring", "H1", "H2", "H3", "H4", "H5", "H6", "H7", "HandEast", "HandNorth",
        "HandSeed", "HandSouth", "HandWest", "HCPPanel", "HideHandsLabel", "N1", "N2", "N3", "N4",
        "N5", "N6", "N7", "NHCP", "PlayPanel", "PlayPanelEWTrks", "PlayPanelNSTrks", "S1", "S2",
        "S3", "S4", "S5", "S6", "S7", "Shape1", "Shape2", "Shape3", "SHCP", "StopLight", "Table",
        "TableComment", "TheBoardNo", "TheDealer", "ThePlayPad", "TheVul", "TricksWL"})
    rows.push_back(EmptyRow(key));
  const std::vector<TTextRow> texts = {
      Row("BPNorth", {"North", "Nord", "Nord", "Nord", "Nord", "Nord", "Nord"}),
      Row("BPEast", {"East", "Øst", "Øst", "Est", "Ost", "Öst", "Est"}),
      Row("BPSouth", {"South", "Syd", "Syd", "Sud", "Süd", "Syd", "Sud"}),
      Row("BPWest", {"West", "Vest", "Vest", "Ouest", "West", "Väst", "Ovest"}),
      Row("ByLabel", {"by", "hos", "hos", "joué par", "von", "av", "A"}),
      Row("Labeltrks", {"Tricks", "Stik", "Stikk", "Plis", "Stiche", "Stick", "Prese"}),
      Row("LabelYourScore", {"Your score on this hand", "Din score i dette spil", "Scoren din på dette spillet", "Score de la donne", "Ihr Score auf dieser Hand", "Din poäng i denna giv", "Punteggio in questo mano"}),
      Row("LabelHCP", {"HCP", "HP", "HP", "PH", "FP", "HP", "P.O."}),
      Row("LabelNewPlayerMessage", {"Go to the \"Preferences\" screen and type in a New Player Name", "Gå til skærmbilledet med \"Indstillinger\" og indskriv nyt spillernavn", "Gå til skjermbildet med \"Preferanser\" og skriv nytt spillernavn", "Choisir \"Réglages\" sous Fichier et taper le nom du nouveau joueur", "Ins \"Einstellungen\"-Menü gehen und einen neuen Spielernamen eingeben", "Gå till  \"Preferenser\" och skriv in nytt spelarnamn", "Vai a \"Messe a punto\" e iscrivi un nuovo giocatore"}),
      Row("PlayLabel", {"Play", "spille", "spille", "jouer", "spielen", "Spela", "gioca"}),
      Row("DeleteLabel", {"delete", "slette", "slette", "supprimer", "löschen", "ta bort", "cancellare"}),
      Row("SeeHandsLabel", {"Show all &4 hands", "Vis alle &4 hænder", "Vis alle &4 hender", "Voir les &4 mains", "Alle &4 Hände zeigen", "Visa alla &4 händerna", "Mostra tutte e &4 mani"}),
      Row("DupBdLabel1", {"Board", "Spil", "Spill", "Donne", "Board", "Bricka", "Mano"}),
      Row("DupBdLabel2", {"Vulnerable", "I zonen", "I faresonen", "Vulnérables", "Gefahrenlage", "I zonen", "In zona"}),
      Row("DupBdLabel3", {"Dealer", "Giver", "Giver", "Donneur", "Teiler", "Giv", "Dich."}),
      Row("Label1", {"Contract", "Kontrakt", "Kontrakt", "Contrat", "Kontrakt", "Slutbud", "Contratto"}),
      Row("Label2", {"North", "Nord", "Nord", "Nord", "Nord", "Nord ", "Nord"}),
      Row("Label3", {"South", "Syd", "Syd", "Sud", "Süd", "Syd", "Sud"}),
      Row("vul0", {"None", "ingen", "ingen", "Pers", "Keiner", "ingen", "nessuno"}),
      Row("vul1", {"N-S", "N-S", "N-S", "N-S", "N-S", "N-S", "N-S"}),
      Row("vul2", {"E-W", "Ø-V", "Ø-V", "E-O", "O-W", "Ö-V", "E-O"}),
      Row("vul3", {"Both", "alle", "alle", "Tous", "Alle", "alla", "Tutti"}),
      Row("PlayPanelNS", {"N-S tricks", "N-S stik", "N-S stikk", "plis N-S", "N-S Stiche", "N-S stick", "N-S prese"}),
      Row("PlayPanelEW", {"E-W tricks", "Ø-V stik", "Ø-V stikk", "plis E-O", "O-W Stiche", "Ö-V stick", "E-O prese"}),
      Row("SC0", {"C", "K", "K", "T", "T", "K", "F"}),
      Row("SC1", {"D", "R", "R", "K", "K", "R", "Q"}),
      Row("SC2", {"H", "H", "H", "C", "C", "H", "C"}),
      Row("SC3", {"S", "S", "S", "P", "P", "S", "P"}),
      Row("SC4", {"N", "U", "U", "S", "S", "U", "S"}),
      Row("SCDouble", {"X", "X", "X", "X", "X", "X", "!"}),
      Row("SCpass", {"P", "P", "P", "P", "P", "P", "P"}),
      Row("Shape1", {"A stop bid which should be passed", "Stopmelding som skal passes", "Ikke krav", "Conclusion: le partenaire a tout décidé", "Abschließendes Gebot das gepaßt werden sollte", "Slutbud som ska passas ner", "Dichiarazione a passare"}, TRowKind::Hint),
      Row("Shape2", {"Bid on or pass depending on the actual hand", "Meld videre eller pas afhængig af den aktuelle hånd", "Invitt", "Non forcing: continuer les enchères dépend de votre jeu", "Weiterreizen oder passen gemäß der aktuellen Hand", "Bjud vidare eller passa beroende på den aktuella handen", "Dichiarazione invitante"}, TRowKind::Hint),
      Row("Shape3", {"A forcing bid which must not be passed", "Kravmelding som ikke må passes", "Krav", "Forcing: il ne faut jamais passer", "Forcierendes Gebot das nicht gepaßt werden darf", "Kravbud som inte får passas", "Dichiarazione non passabile"}, TRowKind::Hint),
      Row("Line1", {"&Danish Basic", "&Dansk Basis     ", "&Dansk Basis     ", "S.I.&DK", "&Dänische Basis", "&Dansk Standard", "&Danese di base"}),
      Row("Line2", {"Standard &German", "&Tysk Standard", "&Tysk Standard", "Standard &allemand", "Standard &German", "&Tysk Standard", "Standard &tedesco"}),
      Row("Line3", {"&French S.I.F.", "&Fransk S.I.F.   ", "&Fransk S.I.F.   ", "Le S.I.&F.", "&Französisches S.I.F.", "&Fransk S.I.F.", "&Francese S.I.F."}),
      Row("Line4", {"&Swedish MS", "&Moderne Standard", "&Moderne Standard", "Standard S&uédois", "&Modern Standard", "Modern &Standard", "&Standard moderno"}),
      Row("Line5", {"&Acol Plus", "&Acol Plus", "&Acol Pluss ", "Acol &Plus", "&Acol Pluss ", "&Acol Plus", "Acol &Plus"}),
      Row("line7", {"Std &American", "Std. &Amerikansk", "Std. &Amerikansk", "&Standard américain", "Standard &American", "Std &American", "Standard &americano"}),
      Row("TPPFast", {"Have Quintrel play all 4 hands for you", "Quintrel spiller alle 4 hænder i resten af dette spil", "Quintrel spiller alle 4 hendene i resten av dette spillet", "Quintrel termine la partie", "Quintrel spielt die Hand für Sie zu Ende", "Låt Quintrel spela alla 4 händerna", "Il programma gioca tutte e 4 le mani"}, TRowKind::Hint),
      // The bid box.
      Row("BidTopPanel", {"Bid Box", "Meldekasse", "Meldeboks", "Boîte à enchères", "Bidding Box", "Budlåda", "Bidding Box"}),
      Row("PassBut", {"&Pass", "&Pas", "&Pass", "&Passe", "&Pass", "&Pass", "&Passo"}),
      Row("XButDbl", {"&X Dbl", "&X Dbl", "&X Dbl", "&X Contre", "&X Kontra", "&X Dbl", "&!Contro"}),
      Row("XButRedbl", {"&XX ReDbl", "&XX ReDbl", "&XX ReDbl", "&XX Surc.", "&XX Rekontra ", "&XX ReDbl", "&!!Surcontro"}),
      Row("ButMakeBid", {"&Make Bid", "&Meld", "&Meld", "&Continuer", "&Gebot vorgeben", "&Bjud", "&Dichiara"}),
      Row("ButHintBid", {"H&elp", "H&jælp", "H&jelp", "&Aide", "&Hilfe", "&Hjälp", "&Aiuto"}),
      Row("LabelPass", {"Pass", "Pas", "Pass", "Passe", "Pass", "Pass", "passo"}),
      Row("LabelDbl", {"Dbl", "D", "Dbl.", "Contre", "Kontra", "D", "contro"}),
      Row("LabelRedbl", {"ReDbl", "RD", "Rdbl.", "Surc.", "Rekontra", "RD", "surcontro"}),
      Row("AboutQuintrel", {"&About Quintrel", "&Om Quintrel", "&Om Quintrel", "À &propos de Quintrel", "&Über Quintrel", "&Om Quintrel", "&Informazioni su Quintrel"}),
      Row("BiddingSystem1", {"&Bidding System", "&Meldesystem", "&Meldesystem", "&Système d'enchères", "&Reizsystem", "&Budsystem", "&Sistema licitativo"}),
      Row("BlankLine1", {"-", "-", "-", "-", "-", "-", "-"}),
      Row("BlankLine2", {"-", "-", "-", "-", "-", "-", "-"}),
      Row("ButClearTable", {"Clear &Table", "Ryd &bordet", "Rydd &bordet", "&Ramasser", "&Abräumen", "Rensa &bordet", "&Raccogli"}),
      Row("ButClearTable", {"Clear all cards off the table", "Fjern alle kort fra bordet", "Fjern alle kortene fra bordet", "Enlever toutes les cartes de la table", "Alle Karten vom Tisch nehmen", "Ta bort alla kort från bordet", "Togli tutte le carte dal tavolo"}, TRowKind::Hint),
      Row("ButHint", {"H&int", "&Tip", "&Tips", "&Conseil", "&Tipp", "&Tips", "&Consiglio"}),
      Row("ButHint", {"Recommended card gets highlighted", "Det anbefalede kort fremhæves", "Det anbefalte kortet blir markert", "La carte conseillée est mise en évidence", "Die empfohlene Karte wird hervorgehoben", "Det rekommenderade kortet markeras", "La carta consigliata viene evidenziata"}, TRowKind::Hint),
      Row("ButHintBid", {"The suggested bid gets highlighted", "Den foreslåede melding fremhæves", "Den foreslåtte meldingen blir markert", "L'enchère conseillée est mise en évidence", "Das vorgeschlagene Gebot wird hervorgehoben", "Det föreslagna budet markeras", "La dichiarazione suggerita viene evidenziata"}, TRowKind::Hint),
      Row("ButMakeBid", {"Highlight and make the suggested bid", "Fremhæv og afgiv den foreslåede melding", "Marker og avgi den foreslåtte meldingen", "Mettre en évidence et faire l'enchère conseillée", "Das vorgeschlagene Gebot hervorheben und abgeben", "Markera och bjud det föreslagna budet", "Evidenzia e fai la dichiarazione suggerita"}, TRowKind::Hint),
      Row("ButPlayHint", {"Play H&int", "Spil t&ippet", "Spill t&ipset", "&Jouer conseil", "Tipp s&pielen", "Spela t&ipset", "Gioca c&onsiglio"}),
      Row("ButPlayHint", {"Highlighted card gets played", "Det fremhævede kort spilles", "Det markerte kortet blir spilt", "La carte mise en évidence est jouée", "Die hervorgehobene Karte wird gespielt", "Det markerade kortet spelas", "La carta evidenziata viene giocata"}, TRowKind::Hint),
      Row("ButReplayHand", {"Replay &This Hand", "Spil &dette spil igen", "Spill &dette spillet igjen", "Re&jouer cette donne", "Diese Hand noch&mals spielen", "Spela &denna giv igen", "Rigioca &questa mano"}),
      Row("ButReplayHand", {"Replay this hand with the same contract", "Spil dette spil igen i samme kontrakt", "Spill dette spillet igjen i samme kontrakt", "Rejouer cette donne dans le même contrat", "Diese Hand nochmals im selben Kontrakt spielen", "Spela denna giv igen i samma slutbud", "Rigioca questa mano con lo stesso contratto"}, TRowKind::Hint),
      Row("ButSavedHand", {"Play a &Saved Hand", "Spil et &gemt spil", "Spill et &lagret spill", "Jouer une donne &enregistrée", "&Gespeicherte Hand spielen", "Spela en &sparad giv", "Gioca una mano &conservata"}),
      Row("ButSavedHand", {"Get hand from Saved Hands file", "Hent et spil fra filen Gem spil", "Hent et spill fra filen Lagre spill", "Reprendre une donne du fichier des donnes enregistrées", "Eine Hand aus der Datei der gespeicherten Hände holen", "Hämta en giv från filen Sparade givar", "Prendi una mano dal file delle smazzate conservate"}, TRowKind::Hint),
      Row("CloseBidReview", {"C&lear Bidding Review", "&Luk meldingsoversigten", "&Lukk meldingsoversikten", "&Fermer le rappel des enchères", "Reizung &ausblenden", "&Stäng budöversikten", "&Chiudi il riepilogo licitazione"}),
      Row("Contents1", {"&Contents", "&Indhold", "&Innhold", "&Sommaire", "&Inhalt", "&Innehåll", "&Sommario"}),
      Row("Danish", {"&Danish", "&Dansk", "&Dansk", "&Danois", "&Dänisch", "&Danska", "&Danese"}),
      Row("DeleteaSavedHand", {"&Delete a Saved Hand", "S&let et gemt spil", "Sl&ett et lagret spill", "&Supprimer une donne enregistrée", "Gespeicherte Hand &löschen", "&Ta bort en sparad giv", "Cance&lla una smazzata conservata"}),
      Row("Dup", {"Duplicate Board", "Turneringsbakke", "Turneringsbrett", "Étui de donne", "Turnierboard", "Turneringsbricka", "Astuccio da torneo"}, TRowKind::Hint),
      Row("English", {"&English", "&Engelsk", "&Engelsk", "&Anglais", "&Englisch", "&Engelska", "&Inglese"}),
      Row("EOBNewHand", {"Ne&w Hand", "&Nyt spil", "&Nytt spill", "&Nouvelle donne", "&Neue Hand", "&Ny giv", "&Nuova mano"}),
      Row("EOBNewHand", {"Deal a new hand", "Giv et nyt spil", "Gi et nytt spill", "Distribuer une nouvelle donne", "Eine neue Hand geben", "Ge en ny giv", "Distribuisci una nuova mano"}, TRowKind::Hint),
      Row("EOBRebid", {"&Rebid", "&Meld igen", "&Meld igjen", "&Recommencer", "Neu &reizen", "&Bjud om", "&Ridichiara"}),
      Row("EOBRebid", {"Erase all bids and start the bidding over", "Slet alle meldinger og start meldingerne forfra", "Slett alle meldingene og begynn meldingene på nytt", "Effacer toutes les enchères et les recommencer", "Alle Gebote löschen und die Reizung neu beginnen", "Radera alla bud och börja budgivningen om", "Cancella tutte le dichiarazioni e ricomincia la licitazione"}, TRowKind::Hint),
      Row("EOBStart", {"S&tart Play", "Start &spillet", "Start &spillet", "&Jouer la donne", "&Spielen", "Börja &spela", "&Gioca la mano"}),
      Row("EOBStart", {"Play the final contract", "Spil slutkontrakten", "Spill sluttkontrakten", "Jouer le contrat final", "Den Endkontrakt spielen", "Spela slutbudet", "Gioca il contratto finale"}, TRowKind::Hint),
      Row("EOBTakeBack", {"Sa&ved Hand", "&Gemt spil", "&Lagret spill", "Donne &enreg.", "&Gespeichert", "Sparad &giv", "Mano &conserv."}),
      Row("EOBTakeBack", {"Play a hand from the Saved Hands file", "Spil et spil fra filen Gem spil", "Spill et spill fra filen Lagre spill", "Jouer une donne du fichier des donnes enregistrées", "Eine Hand aus der Datei der gespeicherten Hände spielen", "Spela en giv från filen Sparade givar", "Gioca una mano dal file delle smazzate conservate"}, TRowKind::Hint),
      Row("EOSNewHand", {"Play a &New Hand", "Spil et &nyt spil", "Spill et &nytt spill", "Jouer une &nouvelle donne", "&Neue Hand spielen", "Spela en &ny giv", "Gioca una &nuova mano"}),
      Row("EOSNewHand", {"Deal another hand", "Giv endnu et spil", "Gi enda et spill", "Distribuer une autre donne", "Noch eine Hand geben", "Ge ännu en giv", "Distribuisci un'altra mano"}, TRowKind::Hint),
      Row("ExitMenu", {"E&xit", "&Afslut", "&Avslutt", "&Quitter", "&Beenden", "&Avsluta", "&Esci"}),
      Row("File1", {"&File", "&Filer", "&Fil", "&Fichier", "&Datei", "&Arkiv", "&File"}),
      Row("French", {"&French", "&Fransk", "&Fransk", "&Français", "&Französisch", "&Franska", "&Francese"}),
      Row("German", {"&German", "&Tysk", "&Tysk", "A&llemand", "Deu&tsch", "&Tyska", "&Tedesco"}),
      Row("Help1", {"&Help", "&Hjælp", "&Hjelp", "&Aide", "&Hilfe", "&Hjälp", "&Aiuto"}),
      Row("HideHands", {"&Hide N, E, and W hands", "&Skjul hænderne N, Ø og V", "&Skjul hendene N, Ø og V", "&Cacher les mains N, E et O", "Hände N, O und W &verbergen", "&Dölj händerna N, Ö och V", "&Nascondi le mani N, E e O"}),
      Row("Italian1", {"&Italian", "&Italiensk", "&Italiensk", "&Italien", "&Italienisch", "&Italienska", "It&aliano"}),
      Row("Language1", {"&Language", "S&prog", "S&pråk", "&Langue", "&Sprache", "Sp&råk", "&Lingua"}),
      Row("N8", {"-", "-", "-", "-", "-", "-", "-"}),
      Row("NewHandMenu", {"&New Hand", "&Nyt spil", "&Nytt spill", "&Nouvelle donne", "&Neue Hand", "&Ny giv", "&Nuova mano"}),
      Row("Norwegian", {"&Norwegian", "&Norsk", "&Norsk", "&Norvégien", "&Norwegisch", "&Norska", "&Norvegese"}),
      Row("PlayOptions", {"Play &Options", "Spil&valg", "Spill&valg", "&Options de jeu", "Spiel&optionen", "&Spelalternativ", "&Opzioni di gioco"}),
      Row("PlaySavedHand", {"Play a Saved &Hand", "&Spil et gemt spil", "&Spill et lagret spill", "&Jouer une donne enregistrée", "&Gespeicherte Hand spielen", "Spela en sparad &giv", "&Gioca una smazzata conservata"}),
      Row("Preferences1", {"&Preferences", "&Indstillinger", "&Preferanser", "&Réglages", "&Einstellungen", "&Preferenser", "&Messe a punto"}),
      Row("PrintHandMenu", {"Prin&t Hand", "&Udskriv spil", "Skriv &ut spill", "&Imprimer la donne", "Hand &drucken", "Skriv &ut giv", "S&tampa la smazzata"}),
      Row("RebidHand2", {"Re&bid Hand", "&Meld spillet igen", "&Meld spillet igjen", "&Refaire les enchères", "Hand neu &reizen", "&Bjud given igen", "Ri&dichiara la mano"}),
      Row("ReplayHand", {"Re&play Hand", "Spil spillet &igen", "Spill spillet &igjen", "Re&jouer la donne", "Hand &nochmals spielen", "Spela given &igen", "&Rigioca la mano"}),
      Row("ReviewBidding", {"&Review Bidding", "&Gennemse meldingerne", "Se &gjennom meldingene", "Re&voir les enchères", "Reizung &ansehen", "&Visa budgivningen", "Rivedi la &licitazione"}),
      Row("SaveHandMenu", {"&Save Hand", "&Gem spil", "&Lagre spill", "&Enregistrer la donne", "Hand &speichern", "&Spara giv", "&Conserva la smazzata"}),
      Row("ShowHands", {"Show all &4 hands", "Vis alle &4 hænder", "Vis alle &4 hender", "Voir les &4 mains", "Alle &4 Hände zeigen", "Visa alla &4 händerna", "Mostra tutte e &4 mani"}),
      Row("Swedish", {"&Swedish", "&Svensk", "&Svensk", "&Suédois", "&Schwedisch", "&Svenska", "&Svedese"}),
      Row("SystemSummary1", {"System Summary", "Systemoversigt", "Systemoversikt", "Résumé du système", "Systemübersicht", "Systemöversikt", "Riepilogo del sistema"}),
      Row("TPPBackup", {"Take &Back", "Ta&g tilbage", "&Angre", "Re&prendre", "&Zurücknehmen", "&Ångra", "Ri&prendi"}),
      Row("TPPBackup", {"Take away the last card", "Tag det sidste kort tilbage", "Ta tilbake det siste kortet", "Reprendre la dernière carte", "Die letzte Karte zurücknehmen", "Ta tillbaka det sista kortet", "Riprendi l'ultima carta"}, TRowKind::Hint),
      Row("TPPFast", {"&Fast Claim", "&Spil resten", "&Spill resten", "Re&vendiquer", "&Rest spielen", "&Spela klart", "&Gioca il resto"}),
  };
  rows.insert(rows.end(), texts.begin(), texts.end());
  return rows;
}

std::vector<TTextRow> SetupRows() {
  return {
      Row("%Form%", {"Quintrel 1 Preferences", "Quintrel 1 Indstillinger", "Quintrel 1 preferanser", "Quintrel 1 Réglages", "Quintrel 1 Einstellungen", "Quintrel 1 Preferenser", "Quintrel 1 Messe a punto"}),
      Row("CancelBtn", {"&Cancel", "&Fortryd", "&Annuler", "&Annuler", "&Abbrechen", "&Avbryt", "&Annulla"}),
      Row("CardBack", {"Red Checks", "Røde tern", "Røde haker", "Quadr. rouge", "Rote Quadrate", "Röd smårutigt", "Quadretti rossi"}),
      Row("CardBack", {"Blue Checks", "Blå tern", "Blå haker", "Quadr. bleu", "Blaue Quadrate", "Blå smårutigt", "Quadretti blu"}, TRowKind::Item),
      Row("CardBack", {"Red Hatch", "Rød skravering", "Rød skravering", "Hachure rouge", "Rote Karos ", "Röd storrutigt", "Tratteggio rosso"}, TRowKind::Item),
      Row("CardBack", {"Blue Hatch", "Blå skravering", "Blå skravering", "Hachure bleue", "Blaue Karos", "Blå storrutigt", "Tratteggio blu"}, TRowKind::Item),
      Row("CardBack", {"Robot", "Robot", "Robot", "Robot", "Roboter", "Robot", "Robot"}, TRowKind::Item),
      Row("CardBack", {"Roses", "Roser", "Roser", "Roses", "Rosen", "Rosor", "Rose"}, TRowKind::Item),
      Row("CardBack", {"Leaves 1", "Blade 1", "Blad 1", "Feuilles 1", "Laub 1", "Blad 1", "Foglie 1"}, TRowKind::Item),
      Row("CardBack", {"Leaves 2", "Blade 2", "Blad 2", "Feuilles 2", "Laub 2", "Blad 2", "Foglie 2"}, TRowKind::Item),
      Row("CardBack", {"Fish", "Fisk", "Fisk", "Poissons", "Fische", "Fisk", "Pesci"}, TRowKind::Item),
      Row("CardBack", {"Conch", "Konkylie", "Konkylie", "Coquille", "Muschel", "Snäckskal", "Conchiglia"}, TRowKind::Item),
      Row("CardBack", {"Castle", "Borg", "Borg", "Château", "Schloß", "Borg", "Castello"}, TRowKind::Item),
      Row("CardBack", {"Beach", "Strand", "Strand", "Plage", "Strand", "Strand", "Spiaggia"}, TRowKind::Item),
      Row("CardBack", {"Sail Boat", "Sejlbåd", "Seilbåt", "Voilier", "Segelboot", "Segelbåt", "Veliero"}, TRowKind::Item),
      Row("CardBack", {"Traffic Light", "Trafiklys", "Trafikklys", "Feux tricol.", "Verkehrsampel", "Trafikljus", "Semaforo"}, TRowKind::Item),
      Row("CardFaceBox", {"Card Face", "Kortforside", "Framside av kortene", "La face des cartes", "Kartenvorderseite", "Kortens framsidor", "Primo piano"}),
      Row("CardFaceBox", {"Colors on the card faces", "Farver på kortenes billedside", "Farger på kortenes framside", "Couleurs de la face des cartes", "Farbe der Kartenvorderseite", "Färg på kortens framsida", "I colori del primo piano"}, TRowKind::Hint),
      Row("CBB", {"Card Back", "Kortbagside", "Bakside av kortene", "Le dos des cartes", "Kartenrückseite", "Kortens baksidor", "Retro della carta"}),
      Row("DarkButton", {"Dark", "Mørk", "Mørk", "Foncé", "Dunkel", "Mörk", "Scuro"}),
      Row("DarkCard", {"Dark", "Mørk", "Mørk", "Foncé", "Dunkel", "Mörk", "Scuro"}),
      Row("DarkCard", {"Maroon and Amber", "Kastanje og rav", "Kastanje og rav", "Marron et ambre jaune", "Bernstein und Kastanie", "Kastanj och bärnsten", "Marrone e ambra"}, TRowKind::Hint),
      Row("Label1", {"Long", "Lang", "Lang", "Longue", "Lang", "Lång", "Lungo"}),
      Row("Label2", {"Short", "Kort", "Kort", "Courte", "Kurz", "Kort", "Corto"}),
      Row("Label3", {"Design", "Design", "Design", "Design", "Motive", "Design", "Design"}),
      Row("LightCard", {"Light", "Lys", "Lys", "Clair", "Hell", "Ljus", "Chiaro"}),
      Row("LightCard", {"Red and Yellow", "Rød og gul", "Rød og gul", "Rouge et jaune", "Rot und Gelb", "Röd och gul", "Rosso e giallo"}, TRowKind::Hint),
      Row("NewColorButton", {"Color", "Farve", "Farge", "Couleur", "Farbe", "Färg", "Colore"}),
      Row("NewColorButton", {"Change color on back design,", "Skift farve på bagsiden", "Skift farge på baksiden", "Changer la couleur du dos des cartes", "Farbe des Deckblatts ändern", "Ändra färg på baksidan", "Cambia il colore del retro"}, TRowKind::Hint),
      Row("OKBtn", {"&OK", "&O.k.", "&OK", "&OK", "&OK", "&OK", "&Okay"}),
      Row("PlayerNameBox", {"Player's Name", "Spillerens navn", "Spillerens navn", "Le nom du joueur", "Name des Spielers", "Spelarens namn", "Nome del giocatore"}),
      Row("SCB", {"Screen Colors", "Skærmfarver", "Skjermfarger", "Couleur à l'écran", "Bildschirmfarben", "Skärmfärger", "I colori dello schermo"}),
      Row("SCB", {"Select foreground and background colors", "Vælg farver for forgrund og baggrund", "Velg farger for forgrunn og bakgrunn", "La luminosité de l'arrière plan", "Bildschirm- und Hintergrundfarben", "Välj för- och bakgrundsfärger", "Scegli i colori del primo piano e dello sfondo"}, TRowKind::Hint),
      Row("SkillLevel", {"5", "5", "5", "5", "5", "5", "5"}),
      Row("SkillSlide", {"Longer time=better play", "Længere tid=bedre spil", "Lengre tid=bedre spill", "Plus longtemps = meilleur jeu", "Lange Zeit = Besseres Spiel", "Längre tid = bättre spel", "Maggior tempo: miglior gioco"}, TRowKind::Hint),
      Row("StdColorButton", {"Light", "Lys", "Lys", "Clair", "Hell ", "Ljus", "Chiaro"}),
      Row("ThinkingTimeBox", {"Thinking Time", "Betænkningstid", "Tenketid", "Temporisation", "Nachdenkzeit", "Betänketid", "Tempo per riflettere"}),
  };
}

}  // namespace

const TMultiLang& DeskTopTexts() {
  static const TMultiLang table(DeskTopRows(), Fonts(0, 1, 1, 1, 1, 1, 0));
  return table;
}

const TMultiLang& SetupTexts() {
  static const TMultiLang table(SetupRows(), Fonts(1, 1, 1, 1, 1, 1, 1));
  return table;
}

const TMultiLang& SplashTexts() {
  static const TMultiLang table(
      {
          Row(FormKey, {"Welcome to Quintrel 1", "Velkommen til Quintrel 1", "Velkommen til Quintrel 1", "Bienvenue dans Quintrel 1", "Willkommen bei Quintrel 1", "Välkommen till Quintrel 1", "Benvenuti in Quintrel 1"}),
          Row("Label1", {"Quintrel", "Quintrel", "Quintrel", "Quintrel", "Quintrel", "Quintrel", "Quintrel"}),
          Row("Label2", {"Educational Computer Bridge", "Bridgeundervisning på computer", "Bridgeundervisning på datamaskin", "Le bridge éducatif sur ordinateur", "Bridge lernen am Computer", "Bridgeundervisning på datorn", "Bridge didattico al computer"}),
          Row("Label5", {". . .  loading files", ". . .  indlæser filer", ". . .  laster inn filer", ". . .  chargement des fichiers", ". . .  Dateien werden geladen", ". . .  läser in filer", ". . .  caricamento dei file"}),
          Row("Label3", {"Made by the Quintrel developers", "Lavet af Quintrels udviklere", "Laget av Quintrel-utviklerne", "Réalisé par les développeurs de Quintrel", "Von den Quintrel-Entwicklern", "Gjort av Quintrels utvecklare", "Realizzato dagli sviluppatori di Quintrel"}),
          Row("Label4", {"Built with Qt 6", "Bygget med Qt 6", "Bygget med Qt 6", "Conçu avec Qt 6", "Erstellt mit Qt 6", "Byggt med Qt 6", "Costruito con Qt 6"}),
      },
      Fonts(1, 1, 1, 1, 1, 1, 1));
  return table;
}

const TMultiLang& AboutTexts() {
  static const TMultiLang table(
      {
          Row(FormKey, {"About Quintrel 1", "Om Quintrel 1", "Om Quintrel 1", "À propos de Quintrel 1", "Über Quintrel 1", "Om Quintrel 1", "Informazioni su Quintrel 1"}),
          Row("ProductName", {"Quintrel 1", "Quintrel 1", "Quintrel 1", "Quintrel 1", "Quintrel 1", "Quintrel 1", "Quintrel 1"}),
          Row("Comments", {"Educational Bridge", "Bridge til undervisning", "Bridge for undervisning", "Bridge éducatif", "Bridge zum Lernen", "Bridge för undervisning", "Bridge didattico"}),
          Row("Version", {"A course in bidding and card play", "Et kursus i meldinger og spilføring", "Et kurs i meldinger og spilleføring", "Un cours d'enchères et de jeu de la carte", "Ein Kurs in Reizung und Spieltechnik", "En kurs i budgivning och spelföring", "Un corso di licitazione e gioco della carta"}),
          Row("Label1", {"Made by the Quintrel developers", "Lavet af Quintrels udviklere", "Laget av Quintrel-utviklerne", "Réalisé par les développeurs de Quintrel", "Von den Quintrel-Entwicklern", "Gjort av Quintrels utvecklare", "Realizzato dagli sviluppatori di Quintrel"}),
          Row("Label5", {"Built with Qt 6", "Bygget med Qt 6", "Bygget med Qt 6", "Conçu avec Qt 6", "Erstellt mit Qt 6", "Byggt med Qt 6", "Costruito con Qt 6"}),
          Row("Label2", {"Help at the table: F1", "Hjælp ved bordet: F1", "Hjelp ved bordet: F1", "Aide à la table : F1", "Hilfe am Tisch: F1", "Hjälp vid bordet: F1", "Guida al tavolo: F1"}),
          Row("Label4", {"Your bidding system: Help menu", "Dit meldesystem: menuen Hjælp", "Ditt meldesystem: menyen Hjelp", "Votre système : menu Aide", "Ihr Reizsystem: Menü Hilfe", "Ditt budsystem: menyn Hjälp", "Il tuo sistema: menu Aiuto"}),
          Row("OKButton", {"&OK", "&O.k.", "&OK", "&OK", "&OK", "&OK", "&Okay"}),
      },
      Fonts(1, 1, 1, 1, 1, 1, 1));
  return table;
}

const TMultiLang& HelpTexts() {
  static const TMultiLang table(
      {
          Row(FormKey, {"Quintrel Help", "Quintrel hjælp", "Quintrel hjelp", "Aide de Quintrel", "Quintrel-Hilfe", "Quintrel hjälp", "Guida di Quintrel"}),
          Row("BackButton", {"&Back", "&Tilbage", "&Tilbake", "&Précédent", "&Zurück", "&Bakåt", "&Indietro"}),
          Row("ForwardButton", {"&Forward", "&Frem", "&Fram", "&Suivant", "&Vorwärts", "&Framåt", "&Avanti"}),
          Row("ContentsButton", {"&Contents", "&Indhold", "&Innhold", "S&ommaire", "&Inhalt", "&Innehåll", "So&mmario"}),
      },
      Fonts(1, 1, 1, 1, 1, 1, 1));
  return table;
}

}  // namespace quintrel::table
