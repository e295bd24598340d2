/*
 * Keeps the installer's wording in a table by language and serves it by resource number. TextTable
 * flattens kTexts into one map on first use, and InstallerText and InstallerTextsOf read from
 * that. A second table gives the bases their script letter and caption, and DefaultLanguageBase
 * picks a base from a system language identifier. The two tables have to carry the same bases, so
 * a new language needs an entry in both.
 */
#include "installtexts.h"

#include <map>

namespace kinreed::setup {

namespace {

constexpr int kEnglishBase = 100;

// Text numbers 0, 3, 6, 7, 8, 9, 10, 11, 12, 20, 21, 22 of each language.
constexpr int kTextNumbers[] = {0, 3, 6, 7, 8, 9, 10, 11, 12, 20, 21, 22};

// texts[i] is the wording for kTextNumbers[i], so the two must keep the same order and length. A
// string left out would be a null pointer, from which no std::string may be built.
struct LanguageTexts {
    int base;
    const char* texts[12];
};

const LanguageTexts kTexts[] = {
    {0,
     {"Installation af Kinreed 6.0", "Installationsmappe :", "Start installationen...", "Afslut", "Demonstrationsdata",
      "Installér de danske konger som demodata", "Indsæt næste diskette", "Kinreed er nu installeret !",
      "Billedkonvertering", "Installerer Kinreed-programmet...", "Installerer hjælpefilerne...",
      "Installerer demodata..."}},
    {100,
     {"Installation of Kinreed 6.0", "Installation-directory :", "Start installation...", "Exit", "Demonstration data",
      "Install the danish kings as demo-data", "Insert next diskette", "Kinreed is now installed !",
      "Picture conversion", "Installing the Kinreed program...", "Installing the help files...",
      "Installing the demo-data..."}},
    {200,
     {"Installasjon av Kinreed 6.0", "Installasjonsmappe :", "Start installasjonen...", "Avslutt", "Demonstrasjonsdata",
      "Installer de danske konger som demodata", "Sett inn neste diskett", "Kinreed er nå installert !",
      "Bildekonvertering", "Installerer Kinreed-programmet...", "Installerer hjelpefilene...",
      "Installerer demodata..."}},
    {300,
     {"Installation av Kinreed 6.0", "Installationsmapp :", "Starta installationen...", "Avsluta", "Demonstrationsdata",
      "Installera de danska kungarna som demodata", "Sätt i nästa diskett", "Kinreed är nu installerat !",
      "Bildkonvertering", "Installerar Kinreed-programmet...", "Installerar hjälpfilerna...",
      "Installerar demodata..."}},
    {400,
     {"Installation de Kinreed 6.0", "Dossier d'installation :", "Démarrer l'installation...", "Quitter",
      "Données de démonstration", "Installer les rois danois comme données de démonstration",
      "Insérez la disquette suivante", "Kinreed est maintenant installé !", "Conversion des images",
      "Installation du programme Kinreed...", "Installation des fichiers d'aide...",
      "Installation des données de démonstration..."}},
    {500,
     {"Installation von Kinreed 6.0", "Installationsverzeichnis :", "Installation starten...", "Beenden",
      "Demonstrationsdaten", "Die dänischen Könige als Demodaten installieren", "Nächste Diskette einlegen",
      "Kinreed ist jetzt installiert !", "Bildumwandlung", "Das Kinreed-Programm wird installiert...",
      "Die Hilfedateien werden installiert...", "Die Demodaten werden installiert..."}},
    {600,
     {"Kinreed 6.0:n asennus", "Asennuskansio :", "Aloita asennus...", "Lopeta", "Esittelytiedot",
      "Asenna Tanskan kuninkaat esittelytiedoiksi", "Aseta seuraava levyke", "Kinreed on nyt asennettu !",
      "Kuvien muunnos", "Kinreed-ohjelmaa asennetaan...", "Ohjetiedostoja asennetaan...",
      "Esittelytietoja asennetaan..."}},
};

const std::map<int, std::string>& TextTable() {
    // Built once, at the first call, and kept until the program ends, so the returned reference
    // stays valid.
    static const std::map<int, std::string> table = [] {
        std::map<int, std::string> t;
        // The text at index 9 has number 20, so English, base 100, stores it under 120. Bases lie
        // 100 apart and the numbers end at 22, so the languages do not overlap.
        for (const LanguageTexts& language : kTexts)
            for (size_t i = 0; i < std::size(kTextNumbers); ++i) t[language.base + kTextNumbers[i]] = language.texts[i];
        return t;
    }();
    return table;
}

}  // namespace

const std::array<InstallerLanguage, kLanguageCount>& InstallerLanguages() {
    // The order matters: LanguageOfBase falls back on index 1 for English, and the language dialog
    // shows its choices in this order.
    static const std::array<InstallerLanguage, kLanguageCount> languages = {{
        {0, 'D', "Jeg taler dansk", "danish"},
        {100, 'E', "I speak english", "english"},
        {200, 'N', "Jeg snakker norsk", "norwegian"},
        {300, 'S', "Jag talar svenska", "swedish"},
        {400, 'F', "Je parle Francais", "french"},
        {500, 'T', "Ich spreche Deutsch", "german"},
        {600, 0, "Puhun suomea", "finnish"},
    }};
    return languages;
}

const InstallerLanguage& LanguageOfBase(int base) {
    for (const InstallerLanguage& language : InstallerLanguages())
        if (language.base == base) return language;
    return InstallerLanguages()[1];
}

// Two identifiers lead to Norwegian and two to French; 1033, like others not listed, gives
// English. The result is a base that both tables have.
int DefaultLanguageBase(int systemLanguageId) {
    switch (systemLanguageId) {
        case 1030: return 0;
        case 1044:
        case 2068: return 200;
        case 1053: return 300;
        case 1036:
        case 3084: return 400;
        case 1031: return 500;
        case 1035: return 600;
        default: return kEnglishBase;
    }
}

std::string InstallerText(int resource) {
    const auto found = TextTable().find(resource);
    // A number without a text comes back as its digits, so 105 gives "105" and not an empty
    // caption.
    return found == TextTable().end() ? std::to_string(resource) : found->second;
}

std::vector<std::pair<int, std::string>> InstallerTextsOf(int base) {
    std::vector<std::pair<int, std::string>> texts;
    // Twelve pairs for whatever base is given: with 500 the pair numbered 7 holds "Beenden", and
    // an unknown base gives digits as the texts.
    for (int number : kTextNumbers) texts.emplace_back(number, InstallerText(base + number));
    return texts;
}

}  // namespace kinreed::setup
