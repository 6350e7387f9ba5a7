// How long the text view takes for what the reader does most on the longest book (Psalms):
// opening it, jumping to a chapter, following the caret at its end and finding a word there.
#include "viewfixture.h"

#include <QComboBox>
#include <QTest>

using namespace ViewFixture;

class BenchTextView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void openPsalms();
    void chooseChapter();
    void trackCaretAtEnd();
    void findNearEnd();

private:
    TranslationTable m_table;
    std::unique_ptr<RecordingSink> m_sink;
    std::unique_ptr<PersistedState> m_state;
    std::unique_ptr<Harness> m_harness;
    FrmTxt *m_view = nullptr;
};

namespace {
constexpr int Psalms = 18;
}

void BenchTextView::initTestCase()
{
    const QString web = qEnvironmentVariable("LESEPULT_WEB_BTD");
    if (web.isEmpty())
        QSKIP("set LESEPULT_WEB_BTD to a whole translation");
    m_table.assign({web});
    m_sink = std::make_unique<RecordingSink>();
    m_state = std::make_unique<PersistedState>();
    m_harness = std::make_unique<Harness>(*m_state, m_table);
    m_view = m_harness->open(0, Psalms, 0, 0);
    QVERIFY(m_view);
}

void BenchTextView::cleanupTestCase()
{
    m_harness.reset();
}

void BenchTextView::openPsalms()
{
    QBENCHMARK
    {
        m_view->chooseBook(Psalms);
    }
    QCOMPARE(m_view->findChild<QComboBox *>(QStringLiteral("Combo2"))->count(), 150);
}

void BenchTextView::chooseChapter()
{
    QBENCHMARK
    {
        m_view->chooseChapter(118);
    }
    QCOMPARE(m_view->findChild<QComboBox *>(QStringLiteral("Combo3"))->count(), 176);
}

void BenchTextView::trackCaretAtEnd()
{
    QTextCursor end = m_view->textControl()->textCursor();
    end.movePosition(QTextCursor::End);
    m_view->textControl()->setTextCursor(end);
    QBENCHMARK
    {
        m_view->trackCaret();
    }
    QCOMPARE(m_harness->views->context().position.chapter, 150);
}

void BenchTextView::findNearEnd()
{
    bool found = false;
    QBENCHMARK
    {
        // A new search each time: it starts at the top and runs nearly to the end.
        found = m_view->FindInText(QStringLiteral("Let everything that has breath"), false, true) &&
                m_view->FindInText(QStringLiteral("everything that has breath"), true, false);
    }
    QVERIFY(found);
}

QTEST_MAIN(BenchTextView)
#include "bench_textview.moc"
