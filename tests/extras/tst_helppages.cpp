/*
 * Compares the help pages with the program's own menus and toolbox, so that a renamed command or
 * button shows up as a gap in the help. initTestCase() runs once and fills the two shared stores:
 * the raw HTML by file name, for tables and links, and the joined plain text, for captions and
 * tooltips. The menu tests build a real MainMenu on a throwaway window and read its actions. The
 * last tests check the links between the pages and their presence in the program folder.
 */
#include "mainmenu.h"
#include "toolboxbuttons.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocument>

// The shipped help: it names every menu command and toolbox button of the program, and
// every link between its pages leads to a page and a place that exist.
class TestHelpPages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void namesEveryMenuCommand();
    void menuTableListsTheBuiltMenus();
    void addInPageSaysWhichFilesAreTakenUp();
    void namesEveryToolboxButton();
    void linksLeadToExistingPlaces();
    void everyPageIsShipped();

private:
    QString m_text;                  // all pages as plain text
    QHash<QString, QString> m_pages; // file name -> HTML
};

void TestHelpPages::initTestCase()
{
    const QDir folder(QStringLiteral(LESEPULT_SOURCE_DIR "/reader/extras/content/hilfe"));
    const QStringList files = folder.entryList({QStringLiteral("*.html")}, QDir::Files);
    // Guards against a wrong folder: with no pages loaded, the loops over m_pages would check
    // nothing and pass.
    QVERIFY(files.size() >= 8);
    for (const QString &file : files) {
        QFile page(folder.filePath(file));
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(page.readAll());
        m_pages.insert(file, html);
        // The document drops the tags and decodes the entities, so captions can be searched for as
        // the reader sees them.
        QTextDocument document;
        document.setHtml(html);
        m_text += document.toPlainText() + u'\n';
    }
}

void TestHelpPages::namesEveryMenuCommand()
{
    QMainWindow window;
    MainMenu menu(&window);
    QStringList missing;
    for (const QString &name : menu.commandItems()) {
        const QString caption = menu.action(name)->text().remove(u'&');
        if (caption.isEmpty()) // the external program's item, named after the program
            continue;
        // One mention on any page is enough. Gaps are gathered first, so a failure names all
        // missing captions at once.
        if (!m_text.contains(caption))
            missing.append(caption);
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
}

namespace {

// "Menü|Befehl|Taste" for every command of the menu bar, as the help's table writes it.
void collectCommands(const QMenu *menu, const QString &path, QStringList &rows)
{
    // Walks submenus depth first and keeps the order of the menu. A command without a shortcut
    // gives a row that ends in "|". The menu passed in must not be null.
    for (const QAction *action : menu->actions()) {
        if (action->isSeparator())
            continue;
        if (action->menu()) {
            collectCommands(action->menu(), path + QStringLiteral(" › ") + action->text(), rows);
            continue;
        }
        QString caption = action->text().remove(u'&');
        if (caption.isEmpty()) // the user's own program, named after it
            caption = QStringLiteral("(Name Ihres Zusatzprogramms)");
        // PortableText gives the English key names whatever the system language, so the
        // replacements match: "Ctrl+Shift+X" becomes "Strg+Umschalt+X".
        const QString key = action->shortcut()
                                .toString(QKeySequence::PortableText)
                                .replace(QStringLiteral("Ctrl"), QStringLiteral("Strg"))
                                .replace(QStringLiteral("Shift"), QStringLiteral("Umschalt"));
        rows.append(path + u'|' + caption + u'|' + key);
    }
}

QString plain(QString html)
{
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    // Tags go first, then "&amp;" is decoded, so "<b>A &amp; B</b>" gives "A & B". Other entities
    // stay as written and would not match a menu caption.
    return html.remove(tag).replace(QStringLiteral("&amp;"), QStringLiteral("&")).trimmed();
}

} // namespace

void TestHelpPages::menuTableListsTheBuiltMenus()
{
    QMainWindow window;
    MainMenu menu(&window);
    QStringList built;
    for (const QAction *top : window.menuBar()->actions())
        collectCommands(top->menu(), top->text().remove(u'&'), built);

    const QString page = m_pages.value(QStringLiteral("index.html"));
    const qsizetype start = page.indexOf(QStringLiteral("<h2>Alle Menübefehle</h2>"));
    QVERIFY(start >= 0);
    const QString table = page.mid(start, page.indexOf(QStringLiteral("</table>"), start) - start);
    // A row matches only if its three cells are plain <td> on one line, because the dot does not
    // match a line break. Header rows with <th> are passed over.
    static const QRegularExpression row(QStringLiteral("<tr><td>(.*?)</td><td>(.*?)</td>"
                                                       "<td>(.*?)</td>"));
    QStringList listed;
    for (auto it = row.globalMatch(table); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        listed.append(plain(m.captured(1)) + u'|' + plain(m.captured(2)) + u'|' +
                      plain(m.captured(3)));
    }
    // In menu order, so that a reader finds each command where the menu has it.
    QCOMPARE(listed, built);
}

void TestHelpPages::addInPageSaysWhichFilesAreTakenUp()
{
    // The program folder's files in name order, up to the first one already listed.
    QTextDocument document;
    document.setHtml(m_pages.value(QStringLiteral("grafiken.html")));
    // simplified() turns line breaks and runs of spaces into single spaces, so the phrases are
    // found wherever the text wraps.
    const QString text = document.toPlainText().simplified();
    QVERIFY(text.contains(QStringLiteral("in der Reihenfolge ihrer Dateinamen")));
    QVERIFY(text.contains(QStringLiteral("schon in der Liste steht")));
    QVERIFY(text.contains(QStringLiteral("49")));
}

void TestHelpPages::namesEveryToolboxButton()
{
    QStringList missing;
    for (int i = 0; i < ToolboxButtons::Count; ++i) {
        const QString tip = ToolboxButtons::at(i).tooltip;
        // Entries without a tooltip have no text to look for and are passed over.
        if (!tip.isEmpty() && !m_text.contains(tip))
            missing.append(tip);
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
}

void TestHelpPages::linksLeadToExistingPlaces()
{
    // The first group is the page, the second the place after "#". A target with a colon before
    // any "#" does not match, which leaves out links with a scheme. "#ort" alone has an empty
    // first group and stands for the same page.
    const QRegularExpression link(QStringLiteral("href=\"([^\"#:]*)(?:#([^\"]*))?\""));
    for (auto page = m_pages.cbegin(); page != m_pages.cend(); ++page) {
        auto it = link.globalMatch(page.value());
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            const QString target = m.captured(1).isEmpty() ? page.key() : m.captured(1);
            // Only *.html files were loaded, so a style sheet would be reported as a missing page.
            if (target.endsWith(QLatin1String(".css")))
                continue;
            QVERIFY2(m_pages.contains(target),
                     qPrintable(page.key() + QStringLiteral(" -> ") + target));
            const QString anchor = m.captured(2);
            // The place must be written as name="..."; an id attribute does not count. The check
            // above has to come first, as operator[] would insert an empty page for an unknown
            // name while the loop runs over the hash.
            if (!anchor.isEmpty())
                QVERIFY2(m_pages[target].contains(QStringLiteral("name=\"%1\"").arg(anchor)),
                         qPrintable(page.key() + QStringLiteral(" -> ") + target + u'#' + anchor));
        }
    }
}

void TestHelpPages::everyPageIsShipped()
{
    // Looks only for the file in the program folder; its content is not compared with the source
    // page.
    for (const QString &file : m_pages.keys())
        QVERIFY2(QFile::exists(QStringLiteral(LESEPULT_PROGRAM_DIR "/hilfe/") + file),
                 qPrintable(file));
}

QTEST_MAIN(TestHelpPages)
#include "tst_helppages.moc"
