// The translation tables of the main window and of the preferences dialog.
// Rows known only in English carry the English text in every column until
// their translations are added.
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
      Row("LabelNewPlayerMessage", {"Go to the \"Preferences\" screen and type in a New Player Name", "Gå til skærmbilledet med \"Præferencer\" og indskriv nyt spillernavn", "Gå til skjermbildet med \"Preferanser\" og skriv nytt spillernavn", "Choisir \"Options Quintrel 1\" sous Fichier et taper le nom du nouveau joueur", "Ins \"Einstellungen\"-Menü gehen und einen neuen Spielernamen eingeben", "Gå till  \"Preferenser\" och skriv in nytt spelarnamn", "Vai a \"Messe a Punto\" e iscrivi un nuovo giocatore"}),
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
      EnglishRow("AboutQuintrel", "&About Quintrel"),
      EnglishRow("BiddingSystem1", "&Bidding System"),
      EnglishRow("BlankLine1", "-"),
      EnglishRow("BlankLine2", "-"),
      EnglishRow("ButClearTable", "Clear &Table"),
      EnglishRow("ButClearTable", "Clear all cards off the table", TRowKind::Hint),
      EnglishRow("ButHint", "H&int"),
      EnglishRow("ButHint", "Recommended card gets highlighted", TRowKind::Hint),
      EnglishRow("ButHintBid", "The suggested bid gets highlighted", TRowKind::Hint),
      EnglishRow("ButMakeBid", "Highlight and make the suggested bid", TRowKind::Hint),
      EnglishRow("ButPlayHint", "Play H&int"),
      EnglishRow("ButPlayHint", "Highlighted card gets played", TRowKind::Hint),
      EnglishRow("ButReplayHand", "Replay &This Hand"),
      EnglishRow("ButReplayHand", "Replay this hand with the same contract", TRowKind::Hint),
      EnglishRow("ButSavedHand", "Play a &Saved Hand"),
      EnglishRow("ButSavedHand", "Get hand from Saved Hands file", TRowKind::Hint),
      EnglishRow("CloseBidReview", "C&lear Bidding Review"),
      EnglishRow("Contents1", "&Contents"),
      EnglishRow("Danish", "&Danish"),
      EnglishRow("DeleteaSavedHand", "&Delete a Saved Hand"),
      EnglishRow("Dup", "Duplicate Board", TRowKind::Hint),
      EnglishRow("English", "&English"),
      EnglishRow("EOBNewHand", "Ne&w Hand"),
      EnglishRow("EOBNewHand", "Deal a new hand", TRowKind::Hint),
      EnglishRow("EOBRebid", "&Rebid"),
      EnglishRow("EOBRebid", "Erase all bids and start the bidding over", TRowKind::Hint),
      EnglishRow("EOBStart", "S&tart Play"),
      EnglishRow("EOBStart", "Play the final contract", TRowKind::Hint),
      EnglishRow("EOBTakeBack", "Sa&ved Hand"),
      EnglishRow("EOBTakeBack", "Play a hand from the Saved Hands file", TRowKind::Hint),
      EnglishRow("EOSNewHand", "Play a &New Hand"),
      EnglishRow("EOSNewHand", "Deal another hand", TRowKind::Hint),
      EnglishRow("ExitMenu", "E&xit"),
      EnglishRow("File1", "&File"),
      EnglishRow("French", "&French"),
      EnglishRow("German", "&German"),
      EnglishRow("Help1", "&Help"),
      EnglishRow("HideHands", "&Hide N, E, and W hands"),
      EnglishRow("Italian1", "&Italian"),
      EnglishRow("Language1", "&Language"),
      EnglishRow("N8", "-"),
      EnglishRow("NewHandMenu", "&New Hand"),
      EnglishRow("Norwegian", "&Norwegian"),
      EnglishRow("PlayOptions", "Play &Options"),
      EnglishRow("PlaySavedHand", "Play a Saved &Hand"),
      EnglishRow("Preferences1", "&Preferences"),
      EnglishRow("PrintHandMenu", "Prin&t Hand"),
      EnglishRow("RebidHand2", "Re&bid Hand"),
      EnglishRow("ReplayHand", "Re&play Hand"),
      EnglishRow("ReviewBidding", "&Review Bidding"),
      EnglishRow("SaveHandMenu", "&Save Hand"),
      EnglishRow("ShowHands", "Show all &4 hands"),
      EnglishRow("Swedish", "&Swedish"),
      EnglishRow("SystemSummary1", "System Summary"),
      EnglishRow("TPPBackup", "Take &Back"),
      EnglishRow("TPPBackup", "Take away the last card", TRowKind::Hint),
      EnglishRow("TPPFast", "&Fast Claim"),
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
          EnglishRow(FormKey, "Welcome to Quintrel 1"),
          EnglishRow("Label1", "Quintrel"),
          EnglishRow("Label2", "Educational Computer Bridge"),
          EnglishRow("Label5", ". . .  loading files"),
          EnglishRow("Label3", "Made by the Quintrel developers"),
          EnglishRow("Label4", "Built with Qt 6"),
      },
      Fonts(1, 1, 1, 1, 1, 1, 1));
  return table;
}

}  // namespace quintrel::table
