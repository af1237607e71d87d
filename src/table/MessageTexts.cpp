// The texts of the program's messages, one column per language: English,
// Danish, Norwegian, French, German, Swedish, Italian. "%1", "%2", ... are
// the message's values in order.
#include "table/MessageTexts.h"

#include <QStringList>
#include <cerrno>
#include <cstring>
#include <initializer_list>

#include "model/CardLogic.h"
#include "model/Common.h"
#include "table/QtText.h"
#include "table/WindowTexts.h"

namespace quintrel::table {

namespace {

TTexts Texts(std::initializer_list<const char*> texts) {
  TTexts row;
  int column = 0;
  for (const char* text : texts)
    if (column < LanguageColumns) row[column++] = QString::fromUtf8(text);
  return row;
}

TMessageRow M(TMsg code, std::initializer_list<const char*> texts) { return {code, Texts(texts), false}; }

// A text that stands in English in every language.
TMessageRow Fixed(TMsg code, const char* english) {
  TMessageRow row{code, {}, true};
  row.Texts.fill(QString::fromUtf8(english));
  return row;
}

// A message whose texts are a row of the main window's table.
TMessageRow FromDeskTop(TMsg code, const char* key) {
  TMessageRow row{code, {}, false};
  for (int language = 0; language < LanguageColumns; ++language)
    row.Texts[language] = DeskTopTexts().Text(QString::fromLatin1(key), language);
  return row;
}

std::vector<TMessageRow> Rows() {
  return {
      // The texts that stand as they are in every language.
      Fixed(TMsg::ZeroSeed, "The Random number must not equal zero"),
      Fixed(TMsg::SystemFileMissing, "%1 file not found!\nDanish Basic begin used"),
      Fixed(TMsg::LogicError, "Logic Error! Play %1 round %2 Hand Number %3"),
      Fixed(TMsg::OutOfMemory, "Out of Memory"),
      Fixed(TMsg::HelpMissing, "The Quintrel .HLP system is not availalbe."),
      Fixed(TMsg::SummaryMissing, "The System Summary is not availalbe."),

      FromDeskTop(TMsg::NewPlayerName, "LabelNewPlayerMessage"),

      // The bidding-system file. Danish Basic by its name in the menu.
      M(TMsg::SystemFileReplaced,
        {"%1\nDanish Basic is used instead", "%1\nDansk Basis bruges i stedet",
         "%1\nDansk Basis brukes i stedet", "%1\nLe S.I.DK est utilisé à la place",
         "%1\nStattdessen wird Dänische Basis verwendet", "%1\nDansk Standard används i stället",
         "%1\nSi usa invece il Danese di base"}),
      M(TMsg::NoSystemOpened,
        {"%1\nNo bidding system could be opened, so no hand can be dealt",
         "%1\nIntet meldesystem kunne åbnes, så der kan ikke gives noget spil",
         "%1\nIngen meldesystem kunne åpnes, så ingen spill kan gis",
         "%1\nAucun système d'enchères n'a pu être ouvert : aucune donne ne peut être distribuée",
         "%1\nKein Reizsystem konnte geöffnet werden, daher kann keine Hand gegeben werden",
         "%1\nInget budsystem kunde öppnas, så ingen giv kan delas ut",
         "%1\nNessun sistema licitativo ha potuto essere aperto: non si può distribuire alcuna mano"}),
      M(TMsg::SystemNotFound,
        {"%1 file not found!", "Filen %1 blev ikke fundet!", "Filen %1 ble ikke funnet!",
         "Le fichier %1 est introuvable !", "Die Datei %1 wurde nicht gefunden!", "Filen %1 hittades inte!",
         "Il file %1 non è stato trovato!"}),
      M(TMsg::SystemUnreadable,
        {"%1 cannot be read!", "Filen %1 kan ikke læses!", "Filen %1 kan ikke leses!",
         "Le fichier %1 est illisible !", "Die Datei %1 kann nicht gelesen werden!", "Filen %1 kan inte läsas!",
         "Il file %1 non può essere letto!"}),
      M(TMsg::SystemEmpty,
        {"%1 is empty or damaged: it holds no complete bidding sequence!",
         "Filen %1 er tom eller beskadiget: den indeholder ikke et eneste helt meldeforløb!",
         "Filen %1 er tom eller skadet: den inneholder ikke et eneste helt meldeforløp!",
         "Le fichier %1 est vide ou endommagé : il ne contient aucune séquence d'enchères complète !",
         "Die Datei %1 ist leer oder beschädigt: Sie enthält keine vollständige Reizfolge!",
         "Filen %1 är tom eller skadad: den innehåller ingen fullständig budsekvens!",
         "Il file %1 è vuoto o danneggiato: non contiene alcuna sequenza licitativa completa!"}),

      // A file the program writes.
      M(TMsg::FileNotSaved,
        {"Cannot save \"%1\": %2 (%3).", "\"%1\" kan ikke gemmes: %2 (%3).", "\"%1\" kan ikke lagres: %2 (%3).",
         "Impossible d'enregistrer \"%1\" : %2 (%3).", "\"%1\" kann nicht gespeichert werden: %2 (%3).",
         "\"%1\" kan inte sparas: %2 (%3).", "Impossibile salvare \"%1\": %2 (%3)."}),
      M(TMsg::SaveNoFolder,
        {"cannot create its folder", "dens mappe kan ikke oprettes", "mappen kan ikke opprettes",
         "son dossier ne peut pas être créé", "sein Ordner kann nicht angelegt werden",
         "dess mapp kan inte skapas", "la sua cartella non può essere creata"}),
      M(TMsg::SaveNoFile,
        {"cannot create a file there", "der kan ikke oprettes en fil dér", "det kan ikke opprettes en fil der",
         "aucun fichier ne peut y être créé", "dort kann keine Datei angelegt werden",
         "ingen fil kan skapas där", "lì non si può creare alcun file"}),
      M(TMsg::SavePermissions,
        {"cannot set its permissions", "filens rettigheder kan ikke sættes", "filens tillatelser kan ikke settes",
         "ses droits d'accès ne peuvent pas être fixés", "seine Zugriffsrechte können nicht gesetzt werden",
         "filens behörigheter kan inte ställas in", "i suoi permessi non possono essere impostati"}),
      M(TMsg::SaveWriting,
        {"writing failed", "skrivningen mislykkedes", "skrivingen mislyktes", "l'écriture a échoué",
         "das Schreiben ist fehlgeschlagen", "skrivningen misslyckades", "la scrittura non è riuscita"}),
      M(TMsg::SaveReplacing,
        {"cannot replace the old file", "den gamle fil kan ikke erstattes", "den gamle filen kan ikke erstattes",
         "l'ancien fichier ne peut pas être remplacé", "die alte Datei kann nicht ersetzt werden",
         "den gamla filen kan inte ersättas", "il vecchio file non può essere sostituito"}),

      // The saved-hands file.
      M(TMsg::SavedFileUnreadable,
        {"The saved hands in \"%1\" cannot be read: %2.", "De gemte spil i \"%1\" kan ikke læses: %2.",
         "De lagrede spillene i \"%1\" kan ikke leses: %2.",
         "Les donnes enregistrées dans \"%1\" ne peuvent pas être lues : %2.",
         "Die gespeicherten Hände in \"%1\" können nicht gelesen werden: %2.",
         "De sparade givarna i \"%1\" kan inte läsas: %2.",
         "Le smazzate conservate in \"%1\" non possono essere lette: %2."}),
      M(TMsg::SavedFileNotText,
        {"The saved hands in \"%1\" cannot be read: it is not a text file of saved hands.",
         "De gemte spil i \"%1\" kan ikke læses: filen er ikke en tekstfil med gemte spil.",
         "De lagrede spillene i \"%1\" kan ikke leses: filen er ikke en tekstfil med lagrede spill.",
         "Les donnes enregistrées dans \"%1\" ne peuvent pas être lues : ce n'est pas un fichier texte de "
         "donnes enregistrées.",
         "Die gespeicherten Hände in \"%1\" können nicht gelesen werden: Die Datei ist keine Textdatei mit "
         "gespeicherten Händen.",
         "De sparade givarna i \"%1\" kan inte läsas: filen är ingen textfil med sparade givar.",
         "Le smazzate conservate in \"%1\" non possono essere lette: non è un file di testo di smazzate "
         "conservate."}),
      M(TMsg::SavedFileNoNumber,
        {"The saved hands in \"%1\" cannot be read: its board numbers stand twice and no free number is left.",
         "De gemte spil i \"%1\" kan ikke læses: spilnumre står to gange, og der er intet ledigt nummer "
         "tilbage.",
         "De lagrede spillene i \"%1\" kan ikke leses: spillnumre står to ganger, og det er ikke noe ledig "
         "nummer igjen.",
         "Les donnes enregistrées dans \"%1\" ne peuvent pas être lues : des numéros de donne y figurent deux "
         "fois et il ne reste aucun numéro libre.",
         "Die gespeicherten Hände in \"%1\" können nicht gelesen werden: Handnummern kommen doppelt vor, und "
         "keine Nummer ist mehr frei.",
         "De sparade givarna i \"%1\" kan inte läsas: givnummer förekommer två gånger och inget ledigt nummer "
         "finns kvar.",
         "Le smazzate conservate in \"%1\" non possono essere lette: alcuni numeri di smazzata compaiono due "
         "volte e non resta alcun numero libero."}),
      M(TMsg::SavedFileNotice,
        {"%1 The program goes on without the boards saved there and leaves the file as it is: no board is "
         "saved until the file can be read.",
         "%1 Programmet fortsætter uden de spil, der er gemt dér, og lader filen være, som den er: intet spil "
         "gemmes, før filen kan læses.",
         "%1 Programmet fortsetter uten spillene som er lagret der, og lar filen være som den er: ingen spill "
         "lagres før filen kan leses.",
         "%1 Le programme continue sans les donnes qui y sont enregistrées et laisse le fichier tel quel : "
         "aucune donne n'est enregistrée tant que le fichier ne peut pas être lu.",
         "%1 Das Programm arbeitet ohne die dort gespeicherten Hände weiter und lässt die Datei unverändert: "
         "Keine Hand wird gespeichert, bis die Datei gelesen werden kann.",
         "%1 Programmet fortsätter utan de givar som sparats där och låter filen vara som den är: ingen giv "
         "sparas förrän filen kan läsas.",
         "%1 Il programma prosegue senza le smazzate conservate lì e lascia il file com'è: nessuna smazzata "
         "viene conservata finché il file non può essere letto."}),
      M(TMsg::SavedFileNotWritten,
        {"%1 Nothing is written to it.", "%1 Der skrives intet i den.", "%1 Ingenting skrives til den.",
         "%1 Rien n'y est écrit.", "%1 Es wird nichts hineingeschrieben.", "%1 Ingenting skrivs till den.",
         "%1 Non vi viene scritto nulla."}),
      // The menu item by its name in the language.
      M(TMsg::BoardNotSaved,
        {"This board is not saved. %1 Saving now would replace the boards in it. Once the file can be read, "
         "choose Save Hand again.",
         "Dette spil er ikke gemt. %1 At gemme nu ville erstatte spillene i den. Vælg Gem spil igen, når filen "
         "kan læses.",
         "Dette spillet er ikke lagret. %1 Å lagre nå ville erstatte spillene i den. Velg Lagre spill igjen "
         "når filen kan leses.",
         "Cette donne n'est pas enregistrée. %1 L'enregistrer maintenant remplacerait les donnes qu'il "
         "contient. Dès que le fichier peut être lu, choisissez de nouveau Enregistrer la donne.",
         "Diese Hand ist nicht gespeichert. %1 Jetzt zu speichern würde die Hände darin ersetzen. Sobald die "
         "Datei gelesen werden kann, wählen Sie erneut Hand speichern.",
         "Denna giv är inte sparad. %1 Att spara nu skulle ersätta givarna i den. Välj Spara giv igen när "
         "filen kan läsas.",
         "Questa smazzata non è conservata. %1 Conservarla ora sostituirebbe le smazzate che contiene. Quando "
         "il file potrà essere letto, scegli di nuovo Conserva la smazzata."}),
      M(TMsg::NoBoardNumberLeft,
        {"The board cannot be saved: the saved hands already use the highest board number.",
         "Spillet kan ikke gemmes: de gemte spil bruger allerede det højeste spilnummer.",
         "Spillet kan ikke lagres: de lagrede spillene bruker allerede det høyeste spillnummeret.",
         "La donne ne peut pas être enregistrée : les donnes enregistrées utilisent déjà le plus grand numéro "
         "de donne.",
         "Die Hand kann nicht gespeichert werden: Die gespeicherten Hände verwenden bereits die höchste "
         "Handnummer.",
         "Given kan inte sparas: de sparade givarna använder redan det högsta givnumret.",
         "La smazzata non può essere conservata: le smazzate conservate usano già il numero più alto."}),

      // A saved board that cannot be played.
      M(TMsg::BoardNameRefused,
        {"Saved board \"%1\" cannot be played: %2", "Det gemte spil \"%1\" kan ikke spilles: %2",
         "Det lagrede spillet \"%1\" kan ikke spilles: %2", "La donne enregistrée \"%1\" ne peut pas être jouée : %2",
         "Die gespeicherte Hand \"%1\" kann nicht gespielt werden: %2", "Den sparade given \"%1\" kan inte spelas: %2",
         "La smazzata conservata \"%1\" non può essere giocata: %2"}),
      M(TMsg::NameMinus99,
        {"its name -99 stands for no board.", "dets navn -99 står ikke for noget spil.",
         "navnet -99 står ikke for noe spill.", "son nom -99 ne désigne aucune donne.",
         "ihr Name -99 bezeichnet keine Hand.", "dess namn -99 står inte för någon giv.",
         "il suo nome -99 non indica alcuna smazzata."}),
      M(TMsg::NumberTooLow,
        {"its number is below -2147483648, the lowest board number.",
         "dets nummer er under -2147483648, det laveste spilnummer.",
         "nummeret er under -2147483648, det laveste spillnummeret.",
         "son numéro est inférieur à -2147483648, le plus petit numéro de donne.",
         "ihre Nummer liegt unter -2147483648, der kleinsten Handnummer.",
         "dess nummer är lägre än -2147483648, det lägsta givnumret.",
         "il suo numero è inferiore a -2147483648, il numero più basso."}),
      M(TMsg::NumberTooHigh,
        {"its number is above 2147483647, the highest board number.",
         "dets nummer er over 2147483647, det højeste spilnummer.",
         "nummeret er over 2147483647, det høyeste spillnummeret.",
         "son numéro est supérieur à 2147483647, le plus grand numéro de donne.",
         "ihre Nummer liegt über 2147483647, der höchsten Handnummer.",
         "dess nummer är högre än 2147483647, det högsta givnumret.",
         "il suo numero è superiore a 2147483647, il numero più alto."}),
      M(TMsg::NameNoNumber,
        {"its name is no board number (a whole number such as 12).",
         "dets navn er ikke et spilnummer (et helt tal som 12).",
         "navnet er ikke et spillnummer (et heltall som 12).",
         "son nom n'est pas un numéro de donne (un nombre entier comme 12).",
         "ihr Name ist keine Handnummer (eine ganze Zahl wie 12).",
         "dess namn är inget givnummer (ett heltal som 12).",
         "il suo nome non è un numero di smazzata (un numero intero come 12)."}),
      M(TMsg::BoardDamaged,
        {"Saved board %1 cannot be played: %2", "Det gemte spil %1 kan ikke spilles: %2",
         "Det lagrede spillet %1 kan ikke spilles: %2", "La donne enregistrée %1 ne peut pas être jouée : %2",
         "Die gespeicherte Hand %1 kann nicht gespielt werden: %2", "Den sparade given %1 kan inte spelas: %2",
         "La smazzata conservata %1 non può essere giocata: %2"}),
      M(TMsg::BoardDealDamaged,
        {"its deal is damaged. %1", "dets kortfordeling er beskadiget. %1", "kortfordelingen er skadet. %1",
         "sa distribution est endommagée. %1", "ihre Kartenverteilung ist beschädigt. %1",
         "dess kortfördelning är skadad. %1", "la sua distribuzione è danneggiata. %1"}),
      M(TMsg::BoardCallsWrong,
        {"in its calls, %1.", "i dets meldinger: %1.", "i meldingene: %1.", "dans ses enchères, %1.",
         "in ihren Geboten: %1.", "i dess bud: %1.", "nelle sue dichiarazioni, %1."}),
      M(TMsg::BoardCallAfterEnd,
        {"call %1 comes after the end of the auction.", "melding %1 kommer efter meldingernes afslutning.",
         "melding %1 kommer etter at meldingene er slutt.", "l'enchère %1 vient après la fin des enchères.",
         "Gebot %1 folgt nach dem Ende der Reizung.", "bud %1 kommer efter budgivningens slut.",
         "la dichiarazione %1 viene dopo la fine della licitazione."}),
      M(TMsg::BoardLightWrong,
        {"stop light %1 (\"%2\") is none of G, Y, R and 0.", "stoplys %1 (\"%2\") er ikke et af G, Y, R og 0.",
         "stopplys %1 (\"%2\") er ikke ett av G, Y, R og 0.", "le feu %1 (\"%2\") n'est ni G, ni Y, ni R, ni 0.",
         "Ampel %1 (\"%2\") ist keines von G, Y, R und 0.", "stoppljus %1 (\"%2\") är inget av G, Y, R och 0.",
         "il semaforo %1 (\"%2\") non è né G, né Y, né R, né 0."}),
      M(TMsg::BoardPointsShort,
        {"its points text \"%1\" is incomplete.", "dets pointtekst \"%1\" er ufuldstændig.",
         "poengteksten \"%1\" er ufullstendig.", "son texte de points \"%1\" est incomplet.",
         "ihr Punktetext \"%1\" ist unvollständig.", "dess poängtext \"%1\" är ofullständig.",
         "il suo testo dei punti \"%1\" è incompleto."}),

      // A deal text.
      M(TMsg::DealLength,
        {"The deal has %1 characters; a deal of four hands of 13 cards has 69.",
         "Kortfordelingen har %1 tegn; en fordeling af fire hænder på 13 kort har 69.",
         "Kortfordelingen har %1 tegn; en fordeling av fire hender på 13 kort har 69.",
         "La distribution a %1 caractères ; une distribution de quatre mains de 13 cartes en a 69.",
         "Die Kartenverteilung hat %1 Zeichen; eine Verteilung von vier Händen zu 13 Karten hat 69.",
         "Kortfördelningen har %1 tecken; en fördelning av fyra händer med 13 kort har 69.",
         "La distribuzione ha %1 caratteri; una distribuzione di quattro mani di 13 carte ne ha 69."}),
      M(TMsg::DealSeatLetter,
        {"Character %1 of the deal is not a seat letter (N, E, S or W).",
         "Tegn %1 i kortfordelingen er ikke et pladsbogstav (N, E, S eller W).",
         "Tegn %1 i kortfordelingen er ikke en plassbokstav (N, E, S eller W).",
         "Le caractère %1 de la distribution n'est pas une lettre de place (N, E, S ou W).",
         "Zeichen %1 der Kartenverteilung ist kein Buchstabe für einen Platz (N, E, S oder W).",
         "Tecken %1 i kortfördelningen är ingen platsbokstav (N, E, S eller W).",
         "Il carattere %1 della distribuzione non è una lettera di posto (N, E, S o W)."}),
      M(TMsg::DealColon,
        {"Character %1 of the deal must be \":\".", "Tegn %1 i kortfordelingen skal være \":\".",
         "Tegn %1 i kortfordelingen må være \":\".", "Le caractère %1 de la distribution doit être \":\".",
         "Zeichen %1 der Kartenverteilung muss \":\" sein.", "Tecken %1 i kortfördelningen måste vara \":\".",
         "Il carattere %1 della distribuzione deve essere \":\"."}),
      M(TMsg::DealBlank,
        {"Character %1 of the deal must be a blank.", "Tegn %1 i kortfordelingen skal være et mellemrum.",
         "Tegn %1 i kortfordelingen må være et mellomrom.", "Le caractère %1 de la distribution doit être une espace.",
         "Zeichen %1 der Kartenverteilung muss ein Leerzeichen sein.",
         "Tecken %1 i kortfördelningen måste vara ett mellanslag.",
         "Il carattere %1 della distribuzione deve essere uno spazio."}),
      M(TMsg::DealNoCard,
        {"Character %1 of the deal (\"%2\") is not a card.", "Tegn %1 i kortfordelingen (\"%2\") er ikke et kort.",
         "Tegn %1 i kortfordelingen (\"%2\") er ikke et kort.",
         "Le caractère %1 de la distribution (\"%2\") n'est pas une carte.",
         "Zeichen %1 der Kartenverteilung (\"%2\") ist keine Karte.",
         "Tecken %1 i kortfördelningen (\"%2\") är inget kort.",
         "Il carattere %1 della distribuzione (\"%2\") non è una carta."}),
      M(TMsg::DealCardTwice,
        {"The card %1 is dealt twice.", "Kortet %1 er givet to gange.", "Kortet %1 er gitt to ganger.",
         "La carte %1 est distribuée deux fois.", "Die Karte %1 ist doppelt verteilt.",
         "Kortet %1 är utdelat två gånger.", "La carta %1 è distribuita due volte."}),
      M(TMsg::HandTooLong,
        {"The hand of %1 has more than 13 cards.", "Hånden hos %1 har mere end 13 kort.",
         "Hånden til %1 har mer enn 13 kort.", "%1 a plus de 13 cartes.", "Die Hand von %1 hat mehr als 13 Karten.",
         "Handen hos %1 har fler än 13 kort.", "La mano di %1 ha più di 13 carte."}),
      M(TMsg::HandTooShort,
        {"The hand of %1 has fewer than 13 cards.", "Hånden hos %1 har færre end 13 kort.",
         "Hånden til %1 har færre enn 13 kort.", "%1 a moins de 13 cartes.",
         "Die Hand von %1 hat weniger als 13 Karten.", "Handen hos %1 har färre än 13 kort.",
         "La mano di %1 ha meno di 13 carte."}),
      M(TMsg::HandFewSuits,
        {"The hand of %1 has fewer than four suits.", "Hånden hos %1 har færre end fire farver.",
         "Hånden til %1 har færre enn fire farger.", "%1 a moins de quatre couleurs.",
         "Die Hand von %1 hat weniger als vier Farben.", "Handen hos %1 har färre än fyra färger.",
         "La mano di %1 ha meno di quattro semi."}),
      M(TMsg::HandManySuits,
        {"The hand of %1 has more than four suits.", "Hånden hos %1 har flere end fire farver.",
         "Hånden til %1 har flere enn fire farger.", "%1 a plus de quatre couleurs.",
         "Die Hand von %1 hat mehr als vier Farben.", "Handen hos %1 har fler än fyra färger.",
         "La mano di %1 ha più di quattro semi."}),

      // A call of an expected auction.
      M(TMsg::CallNoCall,
        {"call %1 (\"%2\" by %3) is no call", "melding %1 (\"%2\" hos %3) er ingen melding",
         "melding %1 (\"%2\" hos %3) er ingen melding", "l'enchère %1 (\"%2\", %3) n'est pas une enchère",
         "Gebot %1 (\"%2\" von %3) ist kein Gebot", "bud %1 (\"%2\" av %3) är inget bud",
         "la dichiarazione %1 (\"%2\" di %3) non è una dichiarazione"}),
      M(TMsg::CallAfterEnd,
        {"call %1 (\"%2\" by %3) comes after the end of the auction",
         "melding %1 (\"%2\" hos %3) kommer efter meldingernes afslutning",
         "melding %1 (\"%2\" hos %3) kommer etter at meldingene er slutt",
         "l'enchère %1 (\"%2\", %3) vient après la fin des enchères",
         "Gebot %1 (\"%2\" von %3) folgt nach dem Ende der Reizung",
         "bud %1 (\"%2\" av %3) kommer efter budgivningens slut",
         "la dichiarazione %1 (\"%2\" di %3) viene dopo la fine della licitazione"}),
      M(TMsg::DoubleWithoutBid,
        {"call %1 (\"%2\" by %3) doubles when no bid has been made",
         "melding %1 (\"%2\" hos %3) dobler, før der er meldt noget",
         "melding %1 (\"%2\" hos %3) dobler før noen har meldt",
         "l'enchère %1 (\"%2\", %3) contre alors qu'aucune enchère n'a été faite",
         "Gebot %1 (\"%2\" von %3) kontriert, obwohl noch kein Gebot abgegeben wurde",
         "bud %1 (\"%2\" av %3) dubblar fast inget bud har givits",
         "la dichiarazione %1 (\"%2\" di %3) contra quando non è stata fatta alcuna dichiarazione"}),
      M(TMsg::DoubleOfDoubled,
        {"call %1 (\"%2\" by %3) doubles a contract that is doubled already",
         "melding %1 (\"%2\" hos %3) dobler en kontrakt, der allerede er doblet",
         "melding %1 (\"%2\" hos %3) dobler en kontrakt som allerede er doblet",
         "l'enchère %1 (\"%2\", %3) contre un contrat déjà contré",
         "Gebot %1 (\"%2\" von %3) kontriert einen Kontrakt, der schon kontriert ist",
         "bud %1 (\"%2\" av %3) dubblar ett kontrakt som redan är dubblat",
         "la dichiarazione %1 (\"%2\" di %3) contra un contratto già contrato"}),
      M(TMsg::DoubleOfOwnSide,
        {"call %1 (\"%2\" by %3) doubles its own side's bid", "melding %1 (\"%2\" hos %3) dobler sin egen sides melding",
         "melding %1 (\"%2\" hos %3) dobler sin egen sides melding",
         "l'enchère %1 (\"%2\", %3) contre une enchère de son propre camp",
         "Gebot %1 (\"%2\" von %3) kontriert ein Gebot der eigenen Seite",
         "bud %1 (\"%2\" av %3) dubblar den egna sidans bud",
         "la dichiarazione %1 (\"%2\" di %3) contra una dichiarazione della propria linea"}),
      M(TMsg::RedoubleWithoutDouble,
        {"call %1 (\"%2\" by %3) redoubles without a double", "melding %1 (\"%2\" hos %3) redobler uden en dobling",
         "melding %1 (\"%2\" hos %3) redobler uten en dobling",
         "l'enchère %1 (\"%2\", %3) surcontre sans qu'il y ait eu contre",
         "Gebot %1 (\"%2\" von %3) rekontriert ohne ein Kontra", "bud %1 (\"%2\" av %3) redubblar utan någon dubbling",
         "la dichiarazione %1 (\"%2\" di %3) surcontra senza un contro"}),
      M(TMsg::RedoubleOfOpponents,
        {"call %1 (\"%2\" by %3) redoubles the opponents' bid",
         "melding %1 (\"%2\" hos %3) redobler modstandernes melding",
         "melding %1 (\"%2\" hos %3) redobler motstandernes melding",
         "l'enchère %1 (\"%2\", %3) surcontre une enchère des adversaires",
         "Gebot %1 (\"%2\" von %3) rekontriert ein Gebot der Gegner",
         "bud %1 (\"%2\" av %3) redubblar motståndarnas bud",
         "la dichiarazione %1 (\"%2\" di %3) surcontra una dichiarazione degli avversari"}),
      M(TMsg::BidNotAbove,
        {"call %1 (\"%2\" by %3) is not above the last bid",
         "melding %1 (\"%2\" hos %3) er ikke højere end den sidste melding",
         "melding %1 (\"%2\" hos %3) er ikke høyere enn den siste meldingen",
         "l'enchère %1 (\"%2\", %3) n'est pas supérieure à la dernière enchère",
         "Gebot %1 (\"%2\" von %3) ist nicht höher als das letzte Gebot",
         "bud %1 (\"%2\" av %3) är inte högre än det senaste budet",
         "la dichiarazione %1 (\"%2\" di %3) non è superiore all'ultima dichiarazione"}),

      // A board the dealer hands over.
      M(TMsg::SequenceCallsWrong,
        {"The bidding sequence \"%1\" of \"%2\" cannot be bid: %3. Please deal a new hand.",
         "Meldeforløbet \"%1\" i \"%2\" kan ikke meldes: %3. Giv venligst et nyt spil.",
         "Meldeforløpet \"%1\" i \"%2\" kan ikke meldes: %3. Gi et nytt spill.",
         "La séquence d'enchères \"%1\" de \"%2\" ne peut pas être jouée : %3. Distribuez une nouvelle donne.",
         "Die Reizfolge \"%1\" aus \"%2\" kann nicht gereizt werden: %3. Bitte geben Sie eine neue Hand.",
         "Budsekvensen \"%1\" i \"%2\" kan inte budas: %3. Dela ut en ny giv.",
         "La sequenza licitativa \"%1\" di \"%2\" non può essere dichiarata: %3. Distribuisci una nuova mano."}),
      M(TMsg::SequenceDealWrong,
        {"The bidding sequence \"%1\" of \"%2\" cannot be bid: its deal is damaged. %3 Please deal a new hand.",
         "Meldeforløbet \"%1\" i \"%2\" kan ikke meldes: dets kortfordeling er beskadiget. %3 Giv venligst et "
         "nyt spil.",
         "Meldeforløpet \"%1\" i \"%2\" kan ikke meldes: kortfordelingen er skadet. %3 Gi et nytt spill.",
         "La séquence d'enchères \"%1\" de \"%2\" ne peut pas être jouée : sa distribution est endommagée. %3 "
         "Distribuez une nouvelle donne.",
         "Die Reizfolge \"%1\" aus \"%2\" kann nicht gereizt werden: Ihre Kartenverteilung ist beschädigt. %3 "
         "Bitte geben Sie eine neue Hand.",
         "Budsekvensen \"%1\" i \"%2\" kan inte budas: dess kortfördelning är skadad. %3 Dela ut en ny giv.",
         "La sequenza licitativa \"%1\" di \"%2\" non può essere dichiarata: la sua distribuzione è "
         "danneggiata. %3 Distribuisci una nuova mano."}),
      M(TMsg::BoardDealUnreadable,
        {"The deal of this board cannot be read. %1", "Kortfordelingen i dette spil kan ikke læses. %1",
         "Kortfordelingen i dette spillet kan ikke leses. %1", "La distribution de cette donne est illisible. %1",
         "Die Kartenverteilung dieser Hand kann nicht gelesen werden. %1",
         "Kortfördelningen i denna giv kan inte läsas. %1", "La distribuzione di questa mano non può essere letta. %1"}),

      // The dealer.
      M(TMsg::DealerNoTables,
        {"The dealer tables are not loaded, so no hand can be dealt.",
         "Tabellerne til kortgivningen er ikke indlæst, så der kan ikke gives noget spil.",
         "Tabellene for kortgivingen er ikke lest inn, så ingen spill kan gis.",
         "Les tables de distribution ne sont pas chargées : aucune donne ne peut être distribuée.",
         "Die Verteilungstabellen sind nicht geladen, daher kann keine Hand gegeben werden.",
         "Tabellerna för utdelningen är inte inlästa, så ingen giv kan delas ut.",
         "Le tabelle di distribuzione non sono caricate: non si può distribuire alcuna mano."}),
      M(TMsg::DealerNoFile,
        {"No bidding-system file is open, so no hand can be dealt.",
         "Ingen meldesystemfil er åben, så der kan ikke gives noget spil.",
         "Ingen meldesystemfil er åpen, så ingen spill kan gis.",
         "Aucun fichier de système d'enchères n'est ouvert : aucune donne ne peut être distribuée.",
         "Keine Reizsystemdatei ist geöffnet, daher kann keine Hand gegeben werden.",
         "Ingen budsystemfil är öppen, så ingen giv kan delas ut.",
         "Nessun file di sistema licitativo è aperto: non si può distribuire alcuna mano."}),
      M(TMsg::DealerGaveUp,
        {"No hand could be dealt from %1. These records cannot be dealt:\n%2",
         "Der kunne ikke gives noget spil fra %1. Disse poster kan ikke gives:\n%2",
         "Det kunne ikke gis noe spill fra %1. Disse postene kan ikke gis:\n%2",
         "Aucune donne n'a pu être distribuée à partir de %1. Ces enregistrements ne peuvent pas être "
         "distribués :\n%2",
         "Aus %1 konnte keine Hand gegeben werden. Diese Datensätze können nicht gegeben werden:\n%2",
         "Ingen giv kunde delas ut från %1. Dessa poster kan inte delas ut:\n%2",
         "Non è stato possibile distribuire alcuna mano da %1. Questi record non possono essere "
         "distribuiti:\n%2"}),
      M(TMsg::RecordDamaged,
        {"record %1, tag \"%2\": it is damaged", "post %1, mærke \"%2\": den er beskadiget",
         "post %1, merke \"%2\": den er skadet", "enregistrement %1, étiquette \"%2\" : il est endommagé",
         "Datensatz %1, Kennung \"%2\": Er ist beschädigt", "post %1, etikett \"%2\": den är skadad",
         "record %1, etichetta \"%2\": è danneggiato"}),
      M(TMsg::RecordUndealt,
        {"record %1, tag \"%2\": no deal met its conditions",
         "post %1, mærke \"%2\": ingen kortfordeling opfyldte dens betingelser",
         "post %1, merke \"%2\": ingen kortfordeling oppfylte betingelsene",
         "enregistrement %1, étiquette \"%2\" : aucune distribution n'a rempli ses conditions",
         "Datensatz %1, Kennung \"%2\": Keine Kartenverteilung erfüllte seine Bedingungen",
         "post %1, etikett \"%2\": ingen kortfördelning uppfyllde dess villkor",
         "record %1, etichetta \"%2\": nessuna distribuzione ha soddisfatto le sue condizioni"}),
      M(TMsg::DealTableMissing,
        {"The dealer table \"%1\" is missing (looked for %2).", "Tabellen \"%1\" til kortgivningen mangler (søgt efter %2).",
         "Tabellen \"%1\" for kortgivingen mangler (lette etter %2).",
         "La table de distribution \"%1\" est absente (cherchée sous %2).",
         "Die Verteilungstabelle \"%1\" fehlt (gesucht als %2).",
         "Tabellen \"%1\" för utdelningen saknas (letade efter %2).",
         "La tabella di distribuzione \"%1\" manca (cercata come %2)."}),
      M(TMsg::DealTableUnreadable,
        {"The dealer table \"%1\" cannot be read.", "Tabellen \"%1\" til kortgivningen kan ikke læses.",
         "Tabellen \"%1\" for kortgivingen kan ikke leses.", "La table de distribution \"%1\" est illisible.",
         "Die Verteilungstabelle \"%1\" kann nicht gelesen werden.", "Tabellen \"%1\" för utdelningen kan inte läsas.",
         "La tabella di distribuzione \"%1\" non può essere letta."}),
      M(TMsg::DealTableShort,
        {"The dealer table \"%1\" is too short: %2 bytes, %3 needed.",
         "Tabellen \"%1\" til kortgivningen er for kort: %2 byte, der skal bruges %3.",
         "Tabellen \"%1\" for kortgivingen er for kort: %2 byte, %3 trengs.",
         "La table de distribution \"%1\" est trop courte : %2 octets, il en faut %3.",
         "Die Verteilungstabelle \"%1\" ist zu kurz: %2 Byte, %3 werden gebraucht.",
         "Tabellen \"%1\" för utdelningen är för kort: %2 byte, %3 behövs.",
         "La tabella di distribuzione \"%1\" è troppo corta: %2 byte, ne servono %3."}),
      M(TMsg::DealTableNegative,
        {"The dealer table \"%1\" holds a negative weight.", "Tabellen \"%1\" til kortgivningen indeholder en negativ vægt.",
         "Tabellen \"%1\" for kortgivingen inneholder en negativ vekt.",
         "La table de distribution \"%1\" contient un poids négatif.",
         "Die Verteilungstabelle \"%1\" enthält ein negatives Gewicht.",
         "Tabellen \"%1\" för utdelningen innehåller en negativ vikt.",
         "La tabella di distribuzione \"%1\" contiene un peso negativo."}),
      M(TMsg::DealTableTooLarge,
        {"The dealer table \"%1\" holds weights too large to add up.",
         "Tabellen \"%1\" til kortgivningen indeholder vægte, der er for store til at lægge sammen.",
         "Tabellen \"%1\" for kortgivingen inneholder vekter som er for store til å legges sammen.",
         "La table de distribution \"%1\" contient des poids trop grands pour être additionnés.",
         "Die Verteilungstabelle \"%1\" enthält Gewichte, die zu groß zum Addieren sind.",
         "Tabellen \"%1\" för utdelningen innehåller vikter som är för stora för att summeras.",
         "La tabella di distribuzione \"%1\" contiene pesi troppo grandi per essere sommati."}),

      // Printing.
      M(TMsg::PrintNotStarted,
        {"The board could not be printed: %1 cannot be used.", "Spillet kunne ikke udskrives: %1 kan ikke bruges.",
         "Spillet kunne ikke skrives ut: %1 kan ikke brukes.", "La donne n'a pas pu être imprimée : %1 n'est pas utilisable.",
         "Die Hand konnte nicht gedruckt werden: %1 kann nicht verwendet werden.",
         "Given kunde inte skrivas ut: %1 kan inte användas.",
         "La smazzata non ha potuto essere stampata: non è possibile usare %1."}),
      M(TMsg::PrintFailed,
        {"The board could not be printed: the job for %1 failed.",
         "Spillet kunne ikke udskrives: udskriften til %1 mislykkedes.",
         "Spillet kunne ikke skrives ut: utskriften til %1 mislyktes.",
         "La donne n'a pas pu être imprimée : l'impression vers %1 a échoué.",
         "Die Hand konnte nicht gedruckt werden: Der Druckauftrag ist fehlgeschlagen (%1).",
         "Given kunde inte skrivas ut: utskriften till %1 misslyckades.",
         "La smazzata non ha potuto essere stampata: la stampa non è riuscita (%1)."}),
      M(TMsg::PrintToFile,
        {"the file \"%1\"", "filen \"%1\"", "filen \"%1\"", "le fichier \"%1\"", "die Datei \"%1\"", "filen \"%1\"",
         "il file \"%1\""}),
      M(TMsg::PrintToPrinter,
        {"the printer \"%1\"", "printeren \"%1\"", "skriveren \"%1\"", "l'imprimante \"%1\"", "der Drucker \"%1\"",
         "skrivaren \"%1\"", "la stampante \"%1\""}),
  };
}

std::vector<TReasonRow> Reasons() {
  auto R = [](int error, std::initializer_list<const char*> texts) { return TReasonRow{error, Texts(texts)}; };
  return {
      R(EACCES, {"permission denied", "adgang nægtet", "ingen tilgang", "permission refusée", "Zugriff verweigert",
                 "åtkomst nekad", "permesso negato"}),
      R(EPERM, {"operation not permitted", "handlingen er ikke tilladt", "operasjonen er ikke tillatt",
                "opération non permise", "Vorgang nicht zulässig", "åtgärden är inte tillåten",
                "operazione non permessa"}),
      R(ENOENT, {"no such file or folder", "filen eller mappen findes ikke", "filen eller mappen finnes ikke",
                 "fichier ou dossier introuvable", "Datei oder Ordner nicht vorhanden", "filen eller mappen finns inte",
                 "file o cartella inesistente"}),
      R(ENOTDIR, {"a part of the path is not a folder", "en del af stien er ikke en mappe",
                  "en del av stien er ikke en mappe", "une partie du chemin n'est pas un dossier",
                  "ein Teil des Pfades ist kein Ordner", "en del av sökvägen är ingen mapp",
                  "una parte del percorso non è una cartella"}),
      R(EISDIR, {"it is a folder", "det er en mappe", "det er en mappe", "c'est un dossier", "es ist ein Ordner",
                 "det är en mapp", "è una cartella"}),
      R(EROFS, {"the disk is read-only", "disken er skrivebeskyttet", "disken er skrivebeskyttet",
                "le disque est en lecture seule", "der Datenträger ist schreibgeschützt", "disken är skrivskyddad",
                "il disco è di sola lettura"}),
      R(ENOSPC, {"the disk is full", "disken er fuld", "disken er full", "le disque est plein",
                 "der Datenträger ist voll", "disken är full", "il disco è pieno"}),
      R(EDQUOT, {"the disk quota is used up", "diskkvoten er opbrugt", "diskkvoten er brukt opp",
                 "le quota disque est épuisé", "das Speicherkontingent ist erschöpft", "diskkvoten är förbrukad",
                 "la quota del disco è esaurita"}),
      R(EIO, {"input/output error", "ind-/uddatafejl", "inn-/utdatafeil", "erreur d'entrée/sortie",
              "Ein-/Ausgabefehler", "in-/utmatningsfel", "errore di input/output"}),
      R(ENAMETOOLONG, {"the name is too long", "navnet er for langt", "navnet er for langt", "le nom est trop long",
                       "der Name ist zu lang", "namnet är för långt", "il nome è troppo lungo"}),
      R(ELOOP, {"too many links in the path", "for mange link i stien", "for mange lenker i stien",
                "trop de liens dans le chemin", "zu viele Verknüpfungen im Pfad", "för många länkar i sökvägen",
                "troppi collegamenti nel percorso"}),
      R(EMFILE, {"too many open files", "for mange åbne filer", "for mange åpne filer", "trop de fichiers ouverts",
                 "zu viele offene Dateien", "för många öppna filer", "troppi file aperti"}),
      R(ENFILE, {"too many open files in the system", "for mange åbne filer i systemet",
                 "for mange åpne filer i systemet", "trop de fichiers ouverts dans le système",
                 "zu viele offene Dateien im System", "för många öppna filer i systemet",
                 "troppi file aperti nel sistema"}),
      R(EBUSY, {"the file is in use", "filen er i brug", "filen er i bruk", "le fichier est occupé",
                "die Datei ist belegt", "filen används", "il file è occupato"}),
      R(EEXIST, {"it exists already", "den findes allerede", "den finnes allerede", "il existe déjà",
                 "sie existiert bereits", "den finns redan", "esiste già"}),
      R(EFBIG, {"the file is too large", "filen er for stor", "filen er for stor", "le fichier est trop volumineux",
                "die Datei ist zu groß", "filen är för stor", "il file è troppo grande"}),
      R(ENOMEM, {"out of memory", "ikke nok hukommelse", "ikke nok minne", "mémoire insuffisante",
                 "nicht genügend Arbeitsspeicher", "slut på minne", "memoria insufficiente"}),
      R(EINVAL, {"invalid argument", "ugyldig parameter", "ugyldig argument", "argument invalide",
                 "ungültiges Argument", "ogiltigt argument", "argomento non valido"}),
  };
}

int Column(int language) { return language >= 0 && language < LanguageColumns ? language : 0; }

QString SeatName(int seat, int language) {
  static const char* const keys[4] = {"BPNorth", "BPEast", "BPSouth", "BPWest"};
  return DeskTopTexts().Text(QString::fromLatin1(keys[seat & 3]), language);
}

// A card as the deal text writes it, its suit by the suit's symbol: ♠A.
QString CardName(TCardCode card) {
  static const char16_t symbols[4] = {u'\u2663', u'\u2666', u'\u2665', u'\u2660'};
  return QString(QChar(symbols[CardSuit(card) & 3])) + QChar::fromLatin1(RankChar(CardRank(card)));
}

QString ReasonText(int error, int language) {
  for (const TReasonRow& row : ReasonRows())
    if (row.Error == error) return row.Texts[Column(language)];
  return QString::fromLocal8Bit(std::strerror(error));
}

QString ValueText(const TMessageValue& value, int language) {
  switch (value.Kind) {
    case TMessageValue::Text: return FromCore(value.String);
    case TMessageValue::Number: return QString::number(value.Integer);
    case TMessageValue::Seat: return SeatName(int(value.Integer), language);
    case TMessageValue::Card: return CardName(TCardCode(value.Integer));
    case TMessageValue::Reason: return ReasonText(int(value.Integer), language);
    case TMessageValue::Parts: {
      QStringList lines;
      for (const TMessage& part : value.Messages) lines << MessageText(part, language);
      return lines.join(QLatin1Char('\n'));
    }
  }
  return {};
}

}  // namespace

const std::vector<TMessageRow>& MessageRows() {
  static const std::vector<TMessageRow> rows = Rows();
  return rows;
}

const std::vector<TReasonRow>& ReasonRows() {
  static const std::vector<TReasonRow> rows = Reasons();
  return rows;
}

QString MessageText(const TMessage& message, int language) {
  const TMessageRow* row = nullptr;
  for (const TMessageRow& candidate : MessageRows())
    if (candidate.Code == message.Code) row = &candidate;
  if (!row) return {};
  const QString& text = row->Texts[Column(language)];
  // Every value in one pass, so that a value's own text is never read for
  // placeholders.
  QString composed;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c == QLatin1Char('%') && i + 1 < text.size() && text[i + 1].isDigit() && text[i + 1] != QLatin1Char('0')) {
      const std::size_t n = std::size_t(text[i + 1].digitValue());
      if (n <= message.Values.size()) {
        composed += ValueText(message.Values[n - 1], language);
        ++i;
        continue;
      }
    }
    composed += c;
  }
  return composed;
}

}  // namespace quintrel::table
