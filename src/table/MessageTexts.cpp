// The texts of the program's messages: the window's six translations of
// the core's English text of each message, one column per language:
// Danish, Norwegian, French, German, Swedish, Italian. "%1", "%2", ... are
// the message's values in order. The names of things are the window's:
// a board is "spil" / "spill" / "donne" / "Hand" / "giv" / "smazzata"
// (a new one "mano"), a call "melding" / "enchère" / "Gebot" / "bud" /
// "dichiarazione", the menu items and the bidding systems by their
// captions.
#include "table/MessageTexts.h"

#include <QFile>
#include <QStringList>
#include <cerrno>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>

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

TMessageRow T(TMsg code, std::initializer_list<const char*> translations) {
  TMessageRow row{code, {}};
  int column = 0;
  for (const char* text : translations)
    if (column < TranslatedColumns) row.Translations[column++] = QString::fromUtf8(text);
  return row;
}

// A message whose texts are a row of the main window's table.
TMessageRow FromDeskTop(TMsg code, const char* key) {
  TMessageRow row{code, {}};
  for (int column = 0; column < TranslatedColumns; ++column)
    row.Translations[column] = DeskTopTexts().Text(QString::fromLatin1(key), column + 1);
  return row;
}

std::vector<TMessageRow> Rows() {
  return {
      FromDeskTop(TMsg::NewPlayerName, "LabelNewPlayerMessage"),

      // The bidding-system file. Danish Basic by its name in the menu.
      T(TMsg::SystemFileReplaced,
        {"%1\nDansk Basis bruges i stedet", "%1\nDansk Basis brukes i stedet", "%1\nLe S.I.DK est utilisé à la place",
         "%1\nStattdessen wird die Dänische Basis verwendet", "%1\nDansk Standard används i stället",
         "%1\nSi usa invece il Danese di base"}),
      T(TMsg::NoSystemOpened,
        {"%1\nIntet meldesystem kunne åbnes, så der kan ikke gives noget spil",
         "%1\nIngen meldesystem kunne åpnes, så ingen spill kan gis",
         "%1\nAucun système d'enchères n'a pu être ouvert : aucune donne ne peut être distribuée",
         "%1\nKein Reizsystem konnte geöffnet werden, daher kann keine Hand gegeben werden",
         "%1\nInget budsystem kunde öppnas, så ingen giv kan delas ut",
         "%1\nNon è stato possibile aprire alcun sistema licitativo: non si può distribuire alcuna mano"}),
      T(TMsg::SystemNotFound,
        {"Filen %1 blev ikke fundet!", "Filen %1 ble ikke funnet!", "Le fichier %1 est introuvable !",
         "Die Datei %1 wurde nicht gefunden!", "Filen %1 hittades inte!", "Il file %1 non è stato trovato!"}),
      T(TMsg::SystemUnreadable,
        {"Filen %1 kan ikke læses!", "Filen %1 kan ikke leses!", "Le fichier %1 est illisible !",
         "Die Datei %1 kann nicht gelesen werden!", "Filen %1 kan inte läsas!", "Il file %1 non può essere letto!"}),
      T(TMsg::SystemEmpty,
        {"Filen %1 er tom eller beskadiget: den indeholder ikke et eneste helt meldeforløb!",
         "Filen %1 er tom eller skadet: den inneholder ikke et eneste helt meldeforløp!",
         "Le fichier %1 est vide ou endommagé : il ne contient aucune séquence d'enchères complète !",
         "Die Datei %1 ist leer oder beschädigt und enthält keine vollständige Reizfolge!",
         "Filen %1 är tom eller skadad: den innehåller ingen fullständig budsekvens!",
         "Il file %1 è vuoto o danneggiato: non contiene alcuna sequenza licitativa completa!"}),

      // A file the program writes.
      T(TMsg::FileNotSaved,
        {"\"%1\" kan ikke gemmes: %2 (%3).", "\"%1\" kan ikke lagres: %2 (%3).",
         "Impossible d'enregistrer \"%1\" : %2 (%3).", "\"%1\" kann nicht gespeichert werden: %2 (%3).",
         "\"%1\" kan inte sparas: %2 (%3).", "Impossibile salvare \"%1\": %2 (%3)."}),
      T(TMsg::SaveNoFolder,
        {"dens mappe kan ikke oprettes", "mappen kan ikke opprettes", "son dossier ne peut pas être créé",
         "der Ordner kann nicht angelegt werden", "dess mapp kan inte skapas", "la sua cartella non può essere creata"}),
      T(TMsg::SaveNoFile,
        {"der kan ikke oprettes en fil dér", "det kan ikke opprettes en fil der", "aucun fichier ne peut y être créé",
         "dort kann keine Datei angelegt werden", "ingen fil kan skapas där", "lì non si può creare alcun file"}),
      T(TMsg::SavePermissions,
        {"filens rettigheder kan ikke sættes", "filens tillatelser kan ikke settes",
         "ses droits d'accès ne peuvent pas être fixés", "die Zugriffsrechte der Datei können nicht gesetzt werden",
         "filens behörigheter kan inte ställas in", "i suoi permessi non possono essere impostati"}),
      T(TMsg::SaveWriting,
        {"skrivningen mislykkedes", "skrivingen mislyktes", "l'écriture a échoué", "das Schreiben ist fehlgeschlagen",
         "skrivningen misslyckades", "la scrittura non è riuscita"}),
      T(TMsg::SaveReplacing,
        {"den gamle fil kan ikke erstattes", "den gamle filen kan ikke erstattes",
         "l'ancien fichier ne peut pas être remplacé", "die alte Datei kann nicht ersetzt werden",
         "den gamla filen kan inte ersättas", "il vecchio file non può essere sostituito"}),

      // The saved-hands file.
      T(TMsg::SavedFileUnreadable,
        {"De gemte spil i \"%1\" kan ikke læses: %2.", "De lagrede spillene i \"%1\" kan ikke leses: %2.",
         "Les donnes enregistrées dans \"%1\" ne peuvent pas être lues : %2.",
         "Die gespeicherten Hände in \"%1\" können nicht gelesen werden: %2.",
         "De sparade givarna i \"%1\" kan inte läsas: %2.",
         "Le smazzate conservate in \"%1\" non possono essere lette: %2."}),
      T(TMsg::SavedFileNotText,
        {"De gemte spil i \"%1\" kan ikke læses: filen er ikke en tekstfil med gemte spil.",
         "De lagrede spillene i \"%1\" kan ikke leses: filen er ikke en tekstfil med lagrede spill.",
         "Les donnes enregistrées dans \"%1\" ne peuvent pas être lues : le fichier n'est pas un fichier texte de "
         "donnes enregistrées.",
         "Die gespeicherten Hände in \"%1\" können nicht gelesen werden: Die Datei ist keine Textdatei mit "
         "gespeicherten Händen.",
         "De sparade givarna i \"%1\" kan inte läsas: filen är ingen textfil med sparade givar.",
         "Le smazzate conservate in \"%1\" non possono essere lette: il file non è un file di testo di smazzate "
         "conservate."}),
      T(TMsg::SavedFileNoNumber,
        {"De gemte spil i \"%1\" kan ikke læses: spilnumre står to gange, og der er intet ledigt nummer tilbage.",
         "De lagrede spillene i \"%1\" kan ikke leses: spillnumre står to ganger, og det er ikke noe ledig nummer "
         "igjen.",
         "Les donnes enregistrées dans \"%1\" ne peuvent pas être lues : des numéros de donne y figurent deux fois "
         "et il ne reste aucun numéro libre.",
         "Die gespeicherten Hände in \"%1\" können nicht gelesen werden: Handnummern kommen doppelt vor, und keine "
         "Nummer ist mehr frei.",
         "De sparade givarna i \"%1\" kan inte läsas: givnummer förekommer två gånger och inget ledigt nummer finns "
         "kvar.",
         "Le smazzate conservate in \"%1\" non possono essere lette: alcuni numeri di smazzata compaiono due volte "
         "e non resta alcun numero libero."}),
      T(TMsg::SavedFileNotice,
        {"%1 Programmet fortsætter uden de spil, der er gemt dér, og lader filen være, som den er: intet spil "
         "gemmes, før filen kan læses.",
         "%1 Programmet fortsetter uten spillene som er lagret der, og lar filen være som den er: ingen spill "
         "lagres før filen kan leses.",
         "%1 Le programme continue sans les donnes qui y sont enregistrées et laisse le fichier tel quel : aucune "
         "donne n'est enregistrée tant que le fichier ne peut pas être lu.",
         "%1 Das Programm arbeitet ohne die dort gespeicherten Hände weiter und lässt die Datei unverändert: Keine "
         "Hand wird gespeichert, bis die Datei gelesen werden kann.",
         "%1 Programmet fortsätter utan de givar som sparats där och låter filen vara som den är: ingen giv sparas "
         "förrän filen kan läsas.",
         "%1 Il programma prosegue senza le smazzate conservate lì e lascia il file com'è: nessuna smazzata viene "
         "conservata finché il file non può essere letto."}),
      T(TMsg::SavedFileNotWritten,
        {"%1 Der skrives intet i filen.", "%1 Ingenting skrives til filen.", "%1 Rien n'est écrit dans le fichier.",
         "%1 Es wird nichts in die Datei geschrieben.", "%1 Ingenting skrivs till filen.",
         "%1 Nel file non viene scritto nulla."}),
      // The menu item by its name in the language.
      T(TMsg::BoardNotSaved,
        {"Dette spil er ikke gemt. %1 At gemme nu ville erstatte spillene i filen. Vælg Gem spil igen, når filen "
         "kan læses.",
         "Dette spillet er ikke lagret. %1 Å lagre nå ville erstatte spillene i filen. Velg Lagre spill igjen når "
         "filen kan leses.",
         "Cette donne n'est pas enregistrée. %1 L'enregistrer maintenant remplacerait les donnes du fichier. Dès "
         "que le fichier pourra être lu, choisissez de nouveau Enregistrer la donne.",
         "Diese Hand ist nicht gespeichert. %1 Ein Speichern jetzt würde die Hände in der Datei ersetzen. Sobald die "
         "Datei gelesen werden kann, wählen Sie erneut Hand speichern.",
         "Denna giv är inte sparad. %1 Att spara nu skulle ersätta givarna i filen. Välj Spara giv igen när filen "
         "kan läsas.",
         "Questa smazzata non è conservata. %1 Conservarla ora sostituirebbe le smazzate del file. Quando il file "
         "potrà essere letto, scegli di nuovo Conserva la smazzata."}),
      T(TMsg::NoBoardNumberLeft,
        {"Spillet kan ikke gemmes: de gemte spil bruger allerede det højeste spilnummer.",
         "Spillet kan ikke lagres: de lagrede spillene bruker allerede det høyeste spillnummeret.",
         "La donne ne peut pas être enregistrée : les donnes enregistrées utilisent déjà le plus grand numéro de "
         "donne.",
         "Die Hand kann nicht gespeichert werden: Die gespeicherten Hände verwenden bereits die höchste Handnummer.",
         "Given kan inte sparas: de sparade givarna använder redan det högsta givnumret.",
         "La smazzata non può essere conservata: le smazzate conservate usano già il numero più alto."}),

      // A saved board that cannot be played.
      T(TMsg::BoardNameRefused,
        {"Det gemte spil \"%1\" kan ikke spilles: %2", "Det lagrede spillet \"%1\" kan ikke spilles: %2",
         "La donne enregistrée \"%1\" ne peut pas être jouée : %2",
         "Die gespeicherte Hand \"%1\" kann nicht gespielt werden: %2", "Den sparade given \"%1\" kan inte spelas: %2",
         "La smazzata conservata \"%1\" non può essere giocata: %2"}),
      T(TMsg::NameMinus99,
        {"dets navn -99 står ikke for noget spil.", "navnet -99 står ikke for noe spill.",
         "son nom -99 ne désigne aucune donne.", "ihr Name -99 bezeichnet keine Hand.",
         "dess namn -99 står inte för någon giv.", "il suo nome -99 non indica alcuna smazzata."}),
      T(TMsg::NumberTooLow,
        {"dets nummer er under -2147483648, det laveste spilnummer.",
         "nummeret er under -2147483648, det laveste spillnummeret.",
         "son numéro est inférieur à -2147483648, le plus petit numéro de donne.",
         "ihre Nummer liegt unter -2147483648, der kleinsten Handnummer.",
         "dess nummer är lägre än -2147483648, det lägsta givnumret.",
         "il suo numero è inferiore a -2147483648, il numero più basso."}),
      T(TMsg::NumberTooHigh,
        {"dets nummer er over 2147483647, det højeste spilnummer.",
         "nummeret er over 2147483647, det høyeste spillnummeret.",
         "son numéro est supérieur à 2147483647, le plus grand numéro de donne.",
         "ihre Nummer liegt über 2147483647, der höchsten Handnummer.",
         "dess nummer är högre än 2147483647, det högsta givnumret.",
         "il suo numero è superiore a 2147483647, il numero più alto."}),
      T(TMsg::NameNoNumber,
        {"dets navn er ikke et spilnummer (et helt tal som 12).", "navnet er ikke et spillnummer (et heltall som 12).",
         "son nom n'est pas un numéro de donne (un nombre entier comme 12).",
         "ihr Name ist keine Handnummer (eine ganze Zahl wie 12).", "dess namn är inget givnummer (ett heltal som 12).",
         "il suo nome non è un numero di smazzata (un numero intero come 12)."}),
      T(TMsg::BoardDamaged,
        {"Det gemte spil %1 kan ikke spilles: %2", "Det lagrede spillet %1 kan ikke spilles: %2",
         "La donne enregistrée %1 ne peut pas être jouée : %2", "Die gespeicherte Hand %1 kann nicht gespielt werden: %2",
         "Den sparade given %1 kan inte spelas: %2", "La smazzata conservata %1 non può essere giocata: %2"}),
      T(TMsg::BoardDealDamaged,
        {"dets kortfordeling er beskadiget. %1", "kortfordelingen er skadet. %1", "sa distribution est endommagée. %1",
         "ihre Kartenverteilung ist beschädigt. %1", "dess kortfördelning är skadad. %1",
         "la sua distribuzione è danneggiata. %1"}),
      T(TMsg::BoardCallsWrong,
        {"i dets meldinger, %1.", "i meldingene, %1.", "dans ses enchères, %1.", "in ihren Geboten, %1.",
         "i dess bud, %1.", "nelle sue dichiarazioni, %1."}),
      T(TMsg::BoardCallAfterEnd,
        {"melding %1 kommer efter meldingernes afslutning.", "melding %1 kommer etter at meldingene er slutt.",
         "l'enchère %1 vient après la fin des enchères.", "Gebot %1 kommt nach dem Ende der Reizung.",
         "bud %1 kommer efter budgivningens slut.", "la dichiarazione %1 viene dopo la fine della licitazione."}),
      T(TMsg::BoardLightWrong,
        {"stoplys %1 (\"%2\") er hverken G, Y, R eller 0.", "stopplys %1 (\"%2\") er verken G, Y, R eller 0.",
         "le feu %1 (\"%2\") n'est ni G, ni Y, ni R, ni 0.", "Ampel %1 (\"%2\") ist weder G, Y, R noch 0.",
         "stoppljus %1 (\"%2\") är varken G, Y, R eller 0.", "il semaforo %1 (\"%2\") non è né G, né Y, né R, né 0."}),
      T(TMsg::BoardPointsShort,
        {"dets pointtekst \"%1\" er ufuldstændig.", "poengteksten \"%1\" er ufullstendig.",
         "son texte de points \"%1\" est incomplet.", "ihr Punktetext \"%1\" ist unvollständig.",
         "dess poängtext \"%1\" är ofullständig.", "il suo testo dei punti \"%1\" è incompleto."}),

      // A deal text. A hand by its seat's name: "Østs hånd", "Östs hand".
      T(TMsg::DealLength,
        {"Kortfordelingen har %1 tegn; en fordeling af fire hænder på 13 kort har 69.",
         "Kortfordelingen har %1 tegn; en fordeling av fire hender på 13 kort har 69.",
         "La distribution a %1 caractères ; une distribution de quatre mains de 13 cartes en a 69.",
         "Die Kartenverteilung hat %1 Zeichen; eine Verteilung von vier Händen zu 13 Karten hat 69.",
         "Kortfördelningen har %1 tecken; en fördelning av fyra händer med 13 kort har 69.",
         "La distribuzione ha %1 caratteri; una distribuzione di quattro mani di 13 carte ne ha 69."}),
      T(TMsg::DealSeatLetter,
        {"Tegn %1 i kortfordelingen er ikke et pladsbogstav (N, E, S eller W).",
         "Tegn %1 i kortfordelingen er ikke en plassbokstav (N, E, S eller W).",
         "Le caractère %1 de la distribution n'est pas la lettre d'un joueur (N, E, S ou W).",
         "Zeichen %1 der Kartenverteilung ist nicht der Buchstabe eines Spielers (N, E, S oder W).",
         "Tecken %1 i kortfördelningen är ingen platsbokstav (N, E, S eller W).",
         "Il carattere %1 della distribuzione non è la lettera di un giocatore (N, E, S o W)."}),
      T(TMsg::DealColon,
        {"Tegn %1 i kortfordelingen skal være \":\".", "Tegn %1 i kortfordelingen må være \":\".",
         "Le caractère %1 de la distribution doit être \":\".", "Zeichen %1 der Kartenverteilung muss \":\" sein.",
         "Tecken %1 i kortfördelningen måste vara \":\".", "Il carattere %1 della distribuzione deve essere \":\"."}),
      T(TMsg::DealBlank,
        {"Tegn %1 i kortfordelingen skal være et mellemrum.", "Tegn %1 i kortfordelingen må være et mellomrom.",
         "Le caractère %1 de la distribution doit être une espace.",
         "Zeichen %1 der Kartenverteilung muss ein Leerzeichen sein.",
         "Tecken %1 i kortfördelningen måste vara ett mellanslag.",
         "Il carattere %1 della distribuzione deve essere uno spazio."}),
      T(TMsg::DealNoCard,
        {"Tegn %1 i kortfordelingen (\"%2\") er ikke et kort.", "Tegn %1 i kortfordelingen (\"%2\") er ikke et kort.",
         "Le caractère %1 de la distribution (\"%2\") n'est pas une carte.",
         "Zeichen %1 der Kartenverteilung (\"%2\") ist keine Karte.",
         "Tecken %1 i kortfördelningen (\"%2\") är inget kort.",
         "Il carattere %1 della distribuzione (\"%2\") non è una carta."}),
      T(TMsg::DealCardTwice,
        {"Kortet %1 er givet to gange.", "Kortet %1 er gitt to ganger.", "La carte %1 est distribuée deux fois.",
         "Die Karte %1 ist doppelt verteilt.", "Kortet %1 är utdelat två gånger.", "La carta %1 è distribuita due volte."}),
      T(TMsg::HandTooLong,
        {"%1s hånd har mere end 13 kort.", "Hånden til %1 har mer enn 13 kort.", "%1 a plus de 13 cartes.",
         "Die Hand von %1 hat mehr als 13 Karten.", "%1s hand har fler än 13 kort.", "La mano di %1 ha più di 13 carte."}),
      T(TMsg::HandTooShort,
        {"%1s hånd har færre end 13 kort.", "Hånden til %1 har færre enn 13 kort.", "%1 a moins de 13 cartes.",
         "Die Hand von %1 hat weniger als 13 Karten.", "%1s hand har färre än 13 kort.",
         "La mano di %1 ha meno di 13 carte."}),
      T(TMsg::HandFewSuits,
        {"%1s hånd har færre end fire farver.", "Hånden til %1 har færre enn fire farger.",
         "%1 a moins de quatre couleurs.", "Die Hand von %1 hat weniger als vier Farben.",
         "%1s hand har färre än fyra färger.", "La mano di %1 ha meno di quattro semi."}),
      T(TMsg::HandManySuits,
        {"%1s hånd har flere end fire farver.", "Hånden til %1 har flere enn fire farger.",
         "%1 a plus de quatre couleurs.", "Die Hand von %1 hat mehr als vier Farben.",
         "%1s hand har fler än fyra färger.", "La mano di %1 ha più di quattro semi."}),

      // A call of an expected auction, made by a seat ("af Øst", "av Øst";
      // "hos" is for a declarer).
      T(TMsg::CallNoCall,
        {"melding %1 (\"%2\" af %3) er ingen melding", "melding %1 (\"%2\" av %3) er ingen melding",
         "l'enchère %1 (\"%2\", %3) n'est pas une enchère", "Gebot %1 (\"%2\" von %3) ist kein Gebot",
         "bud %1 (\"%2\" av %3) är inget bud", "la dichiarazione %1 (\"%2\" di %3) non è una dichiarazione"}),
      T(TMsg::CallAfterEnd,
        {"melding %1 (\"%2\" af %3) kommer efter meldingernes afslutning",
         "melding %1 (\"%2\" av %3) kommer etter at meldingene er slutt",
         "l'enchère %1 (\"%2\", %3) vient après la fin des enchères",
         "Gebot %1 (\"%2\" von %3) kommt nach dem Ende der Reizung",
         "bud %1 (\"%2\" av %3) kommer efter budgivningens slut",
         "la dichiarazione %1 (\"%2\" di %3) viene dopo la fine della licitazione"}),
      T(TMsg::DoubleWithoutBid,
        {"melding %1 (\"%2\" af %3) dobler, før der er meldt noget", "melding %1 (\"%2\" av %3) dobler før noen har meldt",
         "l'enchère %1 (\"%2\", %3) contre alors qu'aucune enchère n'a été faite",
         "Gebot %1 (\"%2\" von %3) kontriert, obwohl noch kein Gebot abgegeben wurde",
         "bud %1 (\"%2\" av %3) dubblar innan något bud har avgetts",
         "la dichiarazione %1 (\"%2\" di %3) contra quando non è stata fatta alcuna dichiarazione"}),
      T(TMsg::DoubleOfDoubled,
        {"melding %1 (\"%2\" af %3) dobler en kontrakt, der allerede er doblet",
         "melding %1 (\"%2\" av %3) dobler en kontrakt som allerede er doblet",
         "l'enchère %1 (\"%2\", %3) contre un contrat déjà contré",
         "Gebot %1 (\"%2\" von %3) kontriert einen Kontrakt, der schon kontriert ist",
         "bud %1 (\"%2\" av %3) dubblar ett kontrakt som redan är dubblat",
         "la dichiarazione %1 (\"%2\" di %3) contra un contratto già contrato"}),
      T(TMsg::DoubleOfOwnSide,
        {"melding %1 (\"%2\" af %3) dobler en melding fra sin egen side",
         "melding %1 (\"%2\" av %3) dobler en melding fra sin egen side",
         "l'enchère %1 (\"%2\", %3) contre une enchère de son propre camp",
         "Gebot %1 (\"%2\" von %3) kontriert ein Gebot der eigenen Seite",
         "bud %1 (\"%2\" av %3) dubblar den egna sidans bud",
         "la dichiarazione %1 (\"%2\" di %3) contra una dichiarazione della propria linea"}),
      T(TMsg::RedoubleWithoutDouble,
        {"melding %1 (\"%2\" af %3) redobler, uden at der er doblet",
         "melding %1 (\"%2\" av %3) redobler uten at det er doblet",
         "l'enchère %1 (\"%2\", %3) surcontre sans qu'il y ait eu contre",
         "Gebot %1 (\"%2\" von %3) rekontriert, ohne dass kontriert wurde",
         "bud %1 (\"%2\" av %3) redubblar utan att någon har dubblat",
         "la dichiarazione %1 (\"%2\" di %3) surcontra senza che vi sia stato un contro"}),
      T(TMsg::RedoubleOfOpponents,
        {"melding %1 (\"%2\" af %3) redobler modstandernes melding",
         "melding %1 (\"%2\" av %3) redobler motstandernes melding",
         "l'enchère %1 (\"%2\", %3) surcontre une enchère des adversaires",
         "Gebot %1 (\"%2\" von %3) rekontriert ein Gebot der Gegner",
         "bud %1 (\"%2\" av %3) redubblar motståndarnas bud",
         "la dichiarazione %1 (\"%2\" di %3) surcontra una dichiarazione degli avversari"}),
      T(TMsg::BidNotAbove,
        {"melding %1 (\"%2\" af %3) er ikke højere end den sidste melding",
         "melding %1 (\"%2\" av %3) er ikke høyere enn den siste meldingen",
         "l'enchère %1 (\"%2\", %3) n'est pas supérieure à la dernière enchère",
         "Gebot %1 (\"%2\" von %3) ist nicht höher als das letzte Gebot",
         "bud %1 (\"%2\" av %3) är inte högre än det senaste budet",
         "la dichiarazione %1 (\"%2\" di %3) non è superiore all'ultima dichiarazione"}),

      // A board the dealer hands over.
      T(TMsg::SequenceCallsWrong,
        {"Meldeforløbet \"%1\" i \"%2\" kan ikke meldes: %3. Giv venligst et nyt spil.",
         "Meldeforløpet \"%1\" i \"%2\" kan ikke meldes: %3. Gi et nytt spill.",
         "La séquence d'enchères \"%1\" de \"%2\" est inutilisable : %3. Distribuez une nouvelle donne.",
         "Die Reizfolge \"%1\" aus \"%2\" kann nicht gereizt werden: %3. Bitte geben Sie eine neue Hand.",
         "Budsekvensen \"%1\" i \"%2\" kan inte budas: %3. Dela ut en ny giv.",
         "La sequenza licitativa \"%1\" di \"%2\" non è utilizzabile: %3. Distribuisci una nuova mano."}),
      T(TMsg::SequenceDealWrong,
        {"Meldeforløbet \"%1\" i \"%2\" kan ikke meldes: dets kortfordeling er beskadiget. %3 Giv venligst et nyt "
         "spil.",
         "Meldeforløpet \"%1\" i \"%2\" kan ikke meldes: kortfordelingen er skadet. %3 Gi et nytt spill.",
         "La séquence d'enchères \"%1\" de \"%2\" est inutilisable : sa distribution est endommagée. %3 Distribuez "
         "une nouvelle donne.",
         "Die Reizfolge \"%1\" aus \"%2\" kann nicht gereizt werden, denn ihre Kartenverteilung ist beschädigt. %3 "
         "Bitte geben Sie eine neue Hand.",
         "Budsekvensen \"%1\" i \"%2\" kan inte budas: dess kortfördelning är skadad. %3 Dela ut en ny giv.",
         "La sequenza licitativa \"%1\" di \"%2\" non è utilizzabile: la sua distribuzione è danneggiata. %3 "
         "Distribuisci una nuova mano."}),
      T(TMsg::BoardDealUnreadable,
        {"Kortfordelingen i dette spil kan ikke læses. %1", "Kortfordelingen i dette spillet kan ikke leses. %1",
         "La distribution de cette donne est illisible. %1",
         "Die Kartenverteilung dieser Hand kann nicht gelesen werden. %1",
         "Kortfördelningen i denna giv kan inte läsas. %1", "La distribuzione di questa mano non può essere letta. %1"}),

      // The dealer.
      T(TMsg::DealerNoTables,
        {"Tabellerne til kortgivningen er ikke indlæst, så der kan ikke gives noget spil.",
         "Tabellene for kortgivingen er ikke lest inn, så ingen spill kan gis.",
         "Les tables de distribution ne sont pas chargées : aucune donne ne peut être distribuée.",
         "Die Verteilungstabellen sind nicht geladen, daher kann keine Hand gegeben werden.",
         "Tabellerna för utdelningen är inte inlästa, så ingen giv kan delas ut.",
         "Le tabelle di distribuzione non sono caricate: non si può distribuire alcuna mano."}),
      T(TMsg::DealerNoFile,
        {"Ingen meldesystemfil er åben, så der kan ikke gives noget spil.",
         "Ingen meldesystemfil er åpen, så ingen spill kan gis.",
         "Aucun fichier de système d'enchères n'est ouvert : aucune donne ne peut être distribuée.",
         "Keine Reizsystemdatei ist geöffnet, daher kann keine Hand gegeben werden.",
         "Ingen budsystemfil är öppen, så ingen giv kan delas ut.",
         "Nessun file di sistema licitativo è aperto: non si può distribuire alcuna mano."}),
      T(TMsg::DealerGaveUp,
        {"Der kunne ikke gives noget spil fra %1. Fra disse poster kan der ikke gives spil:\n%2",
         "Det kunne ikke gis noe spill fra %1. Fra disse postene kan det ikke gis spill:\n%2",
         "Aucune donne n'a pu être distribuée à partir de %1. Ces enregistrements ne permettent de distribuer aucune "
         "donne :\n%2",
         "Aus %1 konnte keine Hand gegeben werden. Aus diesen Datensätzen kann keine Hand gegeben werden:\n%2",
         "Ingen giv kunde delas ut från %1. Från dessa poster kan ingen giv delas ut:\n%2",
         "Non è stato possibile distribuire alcuna mano da %1. Questi record non permettono di distribuire alcuna "
         "mano:\n%2"}),
      T(TMsg::DealerGaveUpUnnamed,
        {"Der kunne ikke gives noget spil fra meldesystemfilen. Fra disse poster kan der ikke gives spil:\n%1",
         "Det kunne ikke gis noe spill fra meldesystemfilen. Fra disse postene kan det ikke gis spill:\n%1",
         "Aucune donne n'a pu être distribuée à partir du fichier du système d'enchères. Ces enregistrements ne "
         "permettent de distribuer aucune donne :\n%1",
         "Aus der Reizsystemdatei konnte keine Hand gegeben werden. Aus diesen Datensätzen kann keine Hand gegeben "
         "werden:\n%1",
         "Ingen giv kunde delas ut från budsystemfilen. Från dessa poster kan ingen giv delas ut:\n%1",
         "Non è stato possibile distribuire alcuna mano dal file del sistema licitativo. Questi record non "
         "permettono di distribuire alcuna mano:\n%1"}),
      T(TMsg::RecordDamaged,
        {"post %1, mærke \"%2\": den er beskadiget", "post %1, merke \"%2\": den er skadet",
         "enregistrement %1, étiquette \"%2\" : il est endommagé", "Datensatz %1, Kennung \"%2\": Er ist beschädigt",
         "post %1, etikett \"%2\": den är skadad", "record %1, etichetta \"%2\": è danneggiato"}),
      T(TMsg::RecordUndealt,
        {"post %1, mærke \"%2\": ingen kortfordeling opfyldte dens betingelser",
         "post %1, merke \"%2\": ingen kortfordeling oppfylte betingelsene",
         "enregistrement %1, étiquette \"%2\" : aucune distribution n'a rempli ses conditions",
         "Datensatz %1, Kennung \"%2\": Keine Kartenverteilung erfüllte seine Bedingungen",
         "post %1, etikett \"%2\": ingen kortfördelning uppfyllde dess villkor",
         "record %1, etichetta \"%2\": nessuna distribuzione ha soddisfatto le sue condizioni"}),
      T(TMsg::DealTableMissing,
        {"Tabellen \"%1\" til kortgivningen mangler (søgt efter %2).",
         "Tabellen \"%1\" for kortgivingen mangler (søkte etter %2).",
         "La table de distribution \"%1\" est absente (cherchée sous %2).",
         "Die Verteilungstabelle \"%1\" fehlt (gesucht als %2).",
         "Tabellen \"%1\" för utdelningen saknas (letade efter %2).",
         "La tabella di distribuzione \"%1\" manca (cercata come %2)."}),
      T(TMsg::DealTableUnreadable,
        {"Tabellen \"%1\" til kortgivningen kan ikke læses.", "Tabellen \"%1\" for kortgivingen kan ikke leses.",
         "La table de distribution \"%1\" est illisible.", "Die Verteilungstabelle \"%1\" kann nicht gelesen werden.",
         "Tabellen \"%1\" för utdelningen kan inte läsas.", "La tabella di distribuzione \"%1\" non può essere letta."}),
      T(TMsg::DealTableShort,
        {"Tabellen \"%1\" til kortgivningen er for kort: %2 byte, men der kræves %3.",
         "Tabellen \"%1\" for kortgivingen er for kort: %2 byte, men %3 trengs.",
         "La table de distribution \"%1\" est trop courte : %2 octets, il en faut %3.",
         "Die Verteilungstabelle \"%1\" ist zu kurz: %2 Byte, benötigt werden %3.",
         "Tabellen \"%1\" för utdelningen är för kort: %2 byte, men %3 behövs.",
         "La tabella di distribuzione \"%1\" è troppo corta: %2 byte, ne servono %3."}),
      T(TMsg::DealTableNegative,
        {"Tabellen \"%1\" til kortgivningen indeholder en negativ vægt.",
         "Tabellen \"%1\" for kortgivingen inneholder en negativ vekt.",
         "La table de distribution \"%1\" contient un poids négatif.",
         "Die Verteilungstabelle \"%1\" enthält ein negatives Gewicht.",
         "Tabellen \"%1\" för utdelningen innehåller en negativ vikt.",
         "La tabella di distribuzione \"%1\" contiene un peso negativo."}),
      T(TMsg::DealTableTooLarge,
        {"Tabellen \"%1\" til kortgivningen indeholder vægte, der er for store til at lægge sammen.",
         "Tabellen \"%1\" for kortgivingen inneholder vekter som er for store til å legges sammen.",
         "La table de distribution \"%1\" contient des poids trop grands pour être additionnés.",
         "Die Verteilungstabelle \"%1\" enthält Gewichte, die zu groß sind, um addiert zu werden.",
         "Tabellen \"%1\" för utdelningen innehåller vikter som är för stora för att summeras.",
         "La tabella di distribuzione \"%1\" contiene pesi troppo grandi per essere sommati."}),

      // Printing. The place a page goes to reads as the object of its
      // sentence in both messages (German: "den Drucker", "die Datei").
      T(TMsg::PrintNotStarted,
        {"Spillet kunne ikke udskrives: %1 kan ikke bruges.", "Spillet kunne ikke skrives ut: %1 kan ikke brukes.",
         "La donne n'a pas pu être imprimée : %1 n'est pas utilisable.",
         "Die Hand konnte nicht gedruckt werden: Das Programm kann %1 nicht verwenden.",
         "Given kunde inte skrivas ut: %1 kan inte användas.",
         "Non è stato possibile stampare la smazzata: %1 non è utilizzabile."}),
      T(TMsg::PrintFailed,
        {"Spillet kunne ikke udskrives: udskriften til %1 mislykkedes.",
         "Spillet kunne ikke skrives ut: utskriften til %1 mislyktes.",
         "La donne n'a pas pu être imprimée : l'impression vers %1 a échoué.",
         "Die Hand konnte nicht gedruckt werden: Der Druckauftrag für %1 ist fehlgeschlagen.",
         "Given kunde inte skrivas ut: utskriften till %1 misslyckades.",
         "Non è stato possibile stampare la smazzata: la stampa verso %1 non è riuscita."}),
      T(TMsg::PrintToFile,
        {"filen \"%1\"", "filen \"%1\"", "le fichier \"%1\"", "die Datei \"%1\"", "filen \"%1\"", "il file \"%1\""}),
      T(TMsg::PrintToPrinter,
        {"printeren \"%1\"", "skriveren \"%1\"", "l'imprimante \"%1\"", "den Drucker \"%1\"", "skrivaren \"%1\"",
         "la stampante \"%1\""}),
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

std::string Utf8(const QString& text) { return text.toUtf8().toStdString(); }

QString SeatName(int seat, int language) {
  static const char* const keys[4] = {"BPNorth", "BPEast", "BPSouth", "BPWest"};
  return DeskTopTexts().Text(QString::fromLatin1(keys[seat & 3]), language);
}

// A card as the table shows it in the language: its suit's symbol, then an
// honour by the language's letter on the card faces and any other rank as
// the deal text writes it: ♠A, Danish ♠E, French ♠R.
QString CardName(TCardCode card, int language) {
  static const char16_t symbols[4] = {u'\u2663', u'\u2666', u'\u2665', u'\u2660'};
  const TRank rank = CardRank(card);
  QString letter;
  if (rank >= 11 && rank <= 14) {
    const std::string_view honour = HonourLetters[std::size_t(HonourBand(Column(language)))][std::size_t(rank - 11)];
    letter = QString::fromUtf8(honour.data(), qsizetype(honour.size()));
  } else {
    letter = QChar::fromLatin1(RankChar(rank));
  }
  return QChar(symbols[CardSuit(card) & 3]) + letter;
}

QString ReasonText(int error, int language) {
  for (const TReasonRow& row : ReasonRows())
    if (row.Error == error) return row.Texts[Column(language)];
  return QString::fromLocal8Bit(std::strerror(error));
}

QString ValueText(const TMessageValue& value, int language) {
  switch (value.Kind) {
    case TMessageValue::Text: return FromCore(value.String);
    // The system's name of the file, not a text of the program's files.
    case TMessageValue::Path: return QFile::decodeName(QByteArray::fromStdString(value.String));
    case TMessageValue::Number: return QString::number(value.Integer);
    case TMessageValue::Seat: return SeatName(int(value.Integer), language);
    case TMessageValue::Card: return CardName(TCardCode(value.Integer), language);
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

TTexts MessageTexts(TMsg code) {
  TTexts texts;
  texts[0] = QString::fromUtf8(MessageEnglish(code));
  if (MessageStaysEnglish(code)) {
    texts.fill(texts[0]);
    return texts;
  }
  for (const TMessageRow& row : MessageRows())
    if (row.Code == code)
      for (int column = 0; column < TranslatedColumns; ++column) texts[column + 1] = row.Translations[column];
  return texts;
}

const std::vector<TReasonRow>& ReasonRows() {
  static const std::vector<TReasonRow> rows = Reasons();
  return rows;
}

QString MessageText(const TMessage& message, int language) {
  const QString text = MessageTexts(message.Code)[Column(language)];
  return QString::fromUtf8(ComposeMessage(Utf8(text), message, [language](const TMessageValue& value) {
    return Utf8(ValueText(value, language));
  }));
}

}  // namespace quintrel::table
