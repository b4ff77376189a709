// The program in other languages: which translation a user's settings choose, every
// text of every window translated and fitting its place, and the pictures with painted
// words in their own language.

#include "app/helpwindow.h"
#include "app/language.h"
#include "printing/sheetwindow.h"
#include "app/startmenu.h"
#include "boards/boardwindow.h"
#include "boards/garmentaccessible.h"
#include "support.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLibraryInfo>
#include <QTranslator>
#include <QLabel>
#include <QMap>
#include <QPushButton>

using namespace dolls;
using namespace dolls::testing;

namespace {

// Words that the translation rightly leaves as they are in English.
const QSet<QPair<QString, QString>> sameInBothLanguages = {
    {QStringLiteral("nl"), QStringLiteral("HELP")},
};

// Every text a window shows, by where it is shown: its title, its command buttons'
// captions and its labels' texts (the help window's after its load).
QMap<QString, QString> textsOf(WindowId id)
{
    const std::unique_ptr<ProgramWindow> window = buildWindow(id);
    if (auto *help = qobject_cast<HelpWindow *>(window.get()))
        help->formLoad();
    QMap<QString, QString> texts;
    const QString name = window->objectName();
    texts.insert(name, window->windowTitle());
    for (const QPushButton *b : window->findChildren<QPushButton *>())
        texts.insert(name + QLatin1Char('.') + b->objectName(), shownCaption(b));
    for (const QLabel *l : window->findChildren<QLabel *>()) {
        if (l->pixmap().isNull()) // a sheet's drawing is a label too
            texts.insert(name + QLatin1Char('.') + l->objectName(), l->text());
    }
    return texts;
}

// The texts shown outside the windows: the printer message with its title, and the
// words painted into the pictures.
QMap<QString, QString> otherTexts()
{
    QMap<QString, QString> texts;
    texts.insert(QStringLiteral("message title"), QCoreApplication::translate("Windows", programName));
    texts.insert(QStringLiteral("message"), QCoreApplication::translate("Printing", noPrinterMessage));
    for (const char *words : paintedWords())
        texts.insert(QString::fromLatin1(words), QCoreApplication::translate("Pictures", words));
    return texts;
}

QMap<QString, QString> allTexts()
{
    QMap<QString, QString> texts = otherTexts();
    for (WindowId id : allWindows)
        texts.insert(textsOf(id));
    return texts;
}

// The pictures with painted words, with the words each paints; the others have no words
// to translate.
struct PictureWithWords {
    const char *path;
    QStringList words;
};
const PictureWithWords picturesWithWords[] = {
    {":/pictures/menu-background.jpg",
     {"BOY DOLLS", "GIRL DOLLS", "PRINT A PAGE\nOF BOYS\nCLOTHES", "PRINT A PAGE\nOF GIRLS\nCLOTHES",
      "PRINT ALL\nTHE\nDOLLS", "PRINT\nSOME MORE\nCLOTHES"}},
    {":/pictures/button-help.jpg", {"HELP"}},
    {":/pictures/button-goodbye.jpg", {"GOODBYE!"}},
    {":/pictures/sheet-girls-clothes.jpg", {"cut a slit"}},
};

// Whether two texts are the same words, one perhaps in capitals: capitals drop the accents
// of some languages (Greek "Αγόρι", "ΑΓΟΡΙ") and add a dot in others (Turkish "İ").
bool sameWords(const QString &a, const QString &b)
{
    auto plain = [](const QString &text) {
        QString letters;
        for (QChar c : text.normalized(QString::NormalizationForm_KD)) {
            if (c.category() != QChar::Mark_NonSpacing)
                letters += c;
        }
        return letters.toCaseFolded().replace(QChar(0x0131), QLatin1Char('i')); // Turkish dotless ı
    };
    return plain(a) == plain(b);
}

// One row per language the program ships.
void everyLanguage()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : translatedLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

} // namespace

class I18nTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }
    void cleanup() { useLanguage({}); }

    // Every translation in the source tree is compiled in and offered, and nothing else.
    void everyTranslationShipped()
    {
        QStringList files = QDir(QStringLiteral("../translations")).entryList({QStringLiteral("dolls_*.ts")}, QDir::Files, QDir::Name);
        QVERIFY(!files.isEmpty());
        for (QString &file : files)
            file = file.mid(6, file.size() - 6 - 3);
        QCOMPARE(translatedLanguages(), files);
    }

    void languageFromTheUsersSettings_data()
    {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("French") << QStringList{"fr-FR", "fr"} << "fr";
        QTest::newRow("underscores as in LANGUAGE") << QStringList{"de_DE"} << "de";
        QTest::newRow("another country, same language") << QStringList{"de-AT"} << "de";
        QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR"} << "pt_BR";
        QTest::newRow("Portuguese of Portugal reads Brazilian") << QStringList{"pt-PT"} << "pt_BR";
        QTest::newRow("Portuguese without a country") << QStringList{"pt"} << "pt_BR";
        QTest::newRow("Norwegian Bokmål") << QStringList{"nb-NO", "nb"} << "nb";
        QTest::newRow("Norwegian without a written standard") << QStringList{"no"} << "nb";
        QTest::newRow("Nynorsk reads Bokmål") << QStringList{"nn-NO", "nn"} << "nb";
        QTest::newRow("first translated language wins") << QStringList{"ja-JP", "es-MX", "it"} << "es";
        QTest::newRow("English first stays English") << QStringList{"en-GB", "fr-FR"} << "";
        QTest::newRow("nothing translated") << QStringList{"ja-JP", "ko"} << "";
        QTest::newRow("C locale") << QStringList{"C"} << "";
        QTest::newRow("no settings") << QStringList{} << "";
        // Every shipped language from its own locale's name ("nl-NL", "pt-BR").
        for (const QString &language : translatedLanguages()) {
            const QString name = QLocale(language).name().replace(QLatin1Char('_'), QLatin1Char('-'));
            QTest::newRow(qPrintable(name)) << QStringList{name} << language;
        }
    }

    void languageFromTheUsersSettings()
    {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, chosen);
        QCOMPARE(translationFor(uiLanguages), chosen);
    }

    void unknownLanguageKeepsEnglish()
    {
        QVERIFY(useLanguage(QStringLiteral("fr")));
        QVERIFY(!useLanguage(QStringLiteral("xx")));
        QCOMPARE(currentLanguage(), QString());
        QCOMPARE(buildWindow(WindowId::Frmhelpdoll)->windowTitle(), QStringLiteral("What to do with your dolls"));
        QCOMPARE(localPicture(":/pictures/menu-background.jpg"), QStringLiteral(":/pictures/menu-background.jpg"));
    }

    void everyTextTranslatedAndFitting_data() { everyLanguage(); }

    void everyTextTranslatedAndFitting()
    {
        QFETCH(QString, language);
        const QMap<QString, QString> english = allTexts();
        QVERIFY(useLanguage(language));
        QCOMPARE(currentLanguage(), language);
        const QMap<QString, QString> translated = allTexts();
        QCOMPARE(translated.keys(), english.keys());
        for (auto it = english.cbegin(); it != english.cend(); ++it) {
            const QString &shown = translated.value(it.key());
            QVERIFY2(!shown.trimmed().isEmpty(), qPrintable(it.key()));
            if (!sameInBothLanguages.contains({language, it.value()}))
                QVERIFY2(shown != it.value(), qPrintable(QStringLiteral("%1 untranslated: %2").arg(it.key(), shown)));
        }

        for (WindowId id : allWindows) {
            const std::unique_ptr<ProgramWindow> window = buildWindow(id);
            for (const QPushButton *b : window->findChildren<QPushButton *>())
                QVERIFY2(captionFits(b), qPrintable(QStringLiteral("%1 does not fit %2").arg(b->text(), window->objectName())));
            if (auto *help = qobject_cast<HelpWindow *>(window.get())) {
                help->formLoad();
                for (const QLabel *label : help->findChildren<QLabel *>()) {
                    const QString overflow = textOverflow(label);
                    QVERIFY2(overflow.isEmpty(), qPrintable(overflow));
                }
            }
        }

        // Back to English: every text exactly as before.
        QVERIFY(useLanguage({}));
        QCOMPARE(allTexts(), english);
    }

    // What a screen reader says of each garment is in the language: every description of
    // every board translated, no two garments of a board sharing a name that differ in
    // English, and the board's names made from the translations.
    void garmentNamesTranslated_data() { everyLanguage(); }

    void garmentNamesTranslated()
    {
        QFETCH(QString, language);
        QVERIFY(useLanguage(language));
        for (WindowId id : boardWindows) {
            const BoardDefinition &board = boardDefinition(id);
            const QStringList names = garmentNames(Wardrobe(board.items));
            QSet<QString> english, translated;
            for (size_t i = 0; i < board.items.size(); ++i) {
                const char *description = board.items[i].description.constData();
                const QString text = QCoreApplication::translate("Garments", description);
                QVERIFY2(text != QString::fromUtf8(description) && !text.trimmed().isEmpty(),
                         qPrintable(QStringLiteral("untranslated: %1").arg(text)));
                // Said as written, but with blanks for hyphens ("T shirt"), which a screen
                // reader would read out as "dash".
                const QString spoken = QString(text).replace(QLatin1Char('-'), QLatin1Char(' '));
                QVERIFY2(names.at(int(i)) == spoken || names.at(int(i)).startsWith(spoken + QLatin1Char(' ')),
                         qPrintable(names.at(int(i))));
                QVERIFY2(!names.at(int(i)).contains(QLatin1Char('-')), qPrintable(names.at(int(i))));
                english.insert(QString::fromUtf8(description));
                translated.insert(text);
            }
            QCOMPARE(translated.size(), english.size());
        }
    }

    // A doll has one name in each language: the menu button that opens its board, the
    // board's title and the board as a screen reader reads it say the same words; and the
    // board says in the language what the doll wears.
    void dollNamesAgree_data()
    {
        everyLanguage();
        QTest::newRow("en") << QString();
    }

    void dollNamesAgree()
    {
        QFETCH(QString, language);
        QVERIFY(useLanguage(language));
        ProgramRegistry registry;
        for (WindowId id : boardWindows) {
            const BoardDefinition &board = boardDefinition(id);
            const QString doll = QCoreApplication::translate("Accessibility", board.doll.constData());
            const auto menuButton = std::find_if(menuButtons().begin(), menuButtons().end(),
                                                 [&](const MenuButtonRow &row) { return row.accessibleName == board.doll; });
            QVERIFY2(menuButton != menuButtons().end(), board.doll.constData());
            const QString title = QCoreApplication::translate("Windows", windowDefinition(id).caption.constData());
            QVERIFY2(sameWords(doll, title), qPrintable(doll + QStringLiteral(" / ") + title));

            registry.show(id);
            auto *window = qobject_cast<BoardWindow *>(registry.window(id));
            QAccessibleInterface *read = QAccessible::queryAccessibleInterface(window);
            QCOMPARE(read->text(QAccessible::Name), doll);
            const QString bare = read->text(QAccessible::Description);
            QCOMPARE(bare, QCoreApplication::translate("Accessibility", "%1, %2")
                               .arg(doll, QCoreApplication::translate("Accessibility", board.undressed.constData())));
            window->putOn(0);
            window->putOn(1);
            const QString dressed = read->text(QAccessible::Description);
            const QStringList names = garmentNames(window->wardrobe());
            QVERIFY2(dressed.startsWith(doll) && dressed.contains(names.at(0)) && dressed.contains(names.at(1)), qPrintable(dressed));
            if (!language.isEmpty()) {
                QVERIFY2(!bare.contains(QLatin1String("wearing")) && !dressed.contains(QLatin1String("wearing")),
                         qPrintable(bare + QStringLiteral(" / ") + dressed));
            }
        }
    }

    // The names of a garment's actions, as tools show them, are in the language too; the
    // actions themselves keep their English names.
    void garmentActionNamesTranslated_data() { everyLanguage(); }

    void garmentActionNamesTranslated()
    {
        QFETCH(QString, language);
        QVERIFY(useLanguage(language));
        ProgramRegistry registry;
        registry.show(WindowId::Frmpgirl);
        QAccessibleInterface *board = QAccessible::queryAccessibleInterface(registry.window(WindowId::Frmpgirl));
        QAccessibleActionInterface *actions = board->child(0)->actionInterface();
        QCOMPARE(actions->actionNames(), (QStringList{putOnAction, takeOffAction}));
        for (const char *action : {putOnAction, takeOffAction}) {
            const QString shown = actions->localizedActionName(QLatin1String(action));
            QCOMPARE(shown, QCoreApplication::translate("Accessibility", action));
            QVERIFY2(shown != QLatin1String(action), qPrintable(shown));
            QVERIFY(!actions->localizedActionDescription(QLatin1String(action)).isEmpty());
        }
    }

    void picturesInTheirLanguage_data() { everyLanguage(); }

    void picturesInTheirLanguage()
    {
        QFETCH(QString, language);
        QVERIFY(useLanguage(language));
        for (const PictureWithWords &picture : picturesWithWords) {
            const QString local = localPicture(picture.path);
            const QString english = QString::fromLatin1(picture.path);
            QImageReader localReader(local), englishReader(english);
            // Where the words are the same, the English picture serves.
            if (local == english) {
                for (const QString &words : picture.words)
                    QVERIFY2(QCoreApplication::translate("Pictures", qPrintable(words)) == words,
                             qPrintable(english + QStringLiteral(" has no picture in ") + language));
                continue;
            }
            QCOMPARE(localReader.format(), englishReader.format());
            QCOMPARE(localReader.size(), englishReader.size());
            QVERIFY(QImage(local) != QImage(english));
        }
        // The printer draws the girls' sheet, note and all, in the language too.
        const QString vector = localPicture(":/pictures/sheets/girls-clothes.svg");
        QFile localVector(vector), englishVector(QStringLiteral(":/pictures/sheets/girls-clothes.svg"));
        QVERIFY(vector != englishVector.fileName());
        QVERIFY(localVector.open(QIODevice::ReadOnly) && englishVector.open(QIODevice::ReadOnly));
        QVERIFY(localVector.readAll() != englishVector.readAll());

        // The menu and the sheet show them.
        StartMenu menu;
        const QString help = localPicture(":/pictures/button-help.jpg");
        const PictureButton *helpButton = menu.findChild<PictureButton *>("Image1");
        QCOMPARE(helpButton->picture().toImage(), stretchedPicture(help, helpButton->size()));
        // Along a line through the boys' heading, the menu draws the language's picture.
        menu.resize(800, 600);
        const QImage shown = grabRgb32(&menu);
        const QImage local = QImage(localPicture(":/pictures/menu-background.jpg")).convertToFormat(QImage::Format_RGB32);
        const QImage english = QImage(":/pictures/menu-background.jpg").convertToFormat(QImage::Format_RGB32);
        int otherThanEnglish = 0;
        for (int x = 150; x < 370; ++x) {
            QCOMPARE(shown.pixel(x, 185), local.pixel(x, 185));
            otherThanEnglish += local.pixel(x, 185) != english.pixel(x, 185);
        }
        QVERIFY(otherThanEnglish > 0);
    }

    // What Qt itself tells a screen reader, a button's press action say, is in the language
    // wherever the system has Qt's translation of it, and English again after.
    void qtsOwnStringsInTheLanguage_data() { everyLanguage(); }

    void qtsOwnStringsInTheLanguage()
    {
        QFETCH(QString, language);
        StartMenu menu;
        QAccessibleInterface *help = QAccessible::queryAccessibleInterface(menu.findChild<PictureButton *>("Image1"));
        QVERIFY(help && help->actionInterface());
        const QString press = QAccessibleActionInterface::pressAction();
        const QString english = help->actionInterface()->localizedActionDescription(press);
        QCOMPARE(english, QStringLiteral("Triggers the action"));

        QVERIFY(useLanguage(language));
        QTranslator qt;
        if (!qt.load(QLocale(language), QStringLiteral("qt"), QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QSKIP("the system has no translation of Qt in this language");
        if (qt.translate("QAccessibleActionInterface", "Triggers the action").isEmpty())
            QSKIP("Qt's translation in this language lacks this text");
        const QString translated = help->actionInterface()->localizedActionDescription(press);
        QVERIFY2(!translated.isEmpty() && translated != english, qPrintable(translated));
        QCOMPARE(translated, qt.translate("QAccessibleActionInterface", "Triggers the action"));

        QVERIFY(useLanguage({}));
        QCOMPARE(help->actionInterface()->localizedActionDescription(press), english);
    }
};

QTEST_MAIN(I18nTest)
#include "tst_i18n.moc"
