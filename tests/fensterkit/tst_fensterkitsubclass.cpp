/*
 * Checks how the library's subclass object puts client handlers before, after or instead of a
 * widget's own event handling, and how its timer object pulses, stops and runs out of places. The
 * widget, the event filters and the handlers append their names to one shared log, so most
 * subclass tests attach handlers, send a resize and compare the order of names. Other tests read
 * pixels from a grab, or the dynamic properties in which the library keeps its table on the
 * widget. init() builds a fresh subclass object, widget and two handlers for each test, and
 * cleanup() takes them down in the opposite dependency order.
 */
#include "fensterkitclient.h"

#include <QPainter>
#include <QPointer>
#include <QResizeEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <memory>
#include <thread>

using namespace FensterkitClient;

namespace {

// The names say when the widget's old handling runs: with Preprocess before the handler, with
// PostProcess after it, with Consume not at all unless the handler calls it itself.
enum Response { Consume = 0, PostProcess = 1, Preprocess = 2 };
constexpr int WmSize = 5;
constexpr int WmPaint = 15;
constexpr int WmMouseMove = 512;
constexpr int ErrorBase = FK_OBJECT_ERROR_BASE;

// A widget that writes its own handling of resize and paint into the shared log.
class LoggingWidget : public QWidget
{
public:
    explicit LoggingWidget(QStringList &log)
        : m_log(log)
    {
        // The pixel tests rely on this size: (20, 15) is the middle and (1, 1) lies in the corner
        // square a handler may paint.
        resize(40, 30);
    }

protected:
    bool event(QEvent *event) override
    {
        // Event filters run before event(), so "old" is logged only if none of them swallowed the
        // resize.
        if (event->type() == QEvent::Resize)
            m_log << QStringLiteral("old");
        return QWidget::event(event);
    }
    // Solid red tells the widget's own painting apart from a handler's green or blue.
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), Qt::red); }

private:
    QStringList &m_log;
};

// An event filter of the client's own, installed on the widget before or after the subclassing.
class LoggingFilter : public QObject
{
public:
    LoggingFilter(const QString &name, QStringList &log, bool swallows = false)
        : m_name(name)
        , m_log(log)
        , m_swallows(swallows)
    {
    }

protected:
    // Returning true ends the delivery, so a swallowing filter keeps the resize from filters
    // installed before it and from the widget. Other events pass untouched and unlogged.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::Resize)
            return false;
        m_log << m_name;
        return m_swallows;
    }

private:
    QString m_name;
    QStringList &m_log;
    bool m_swallows;
};

} // namespace

// A client's ISubclass: answers with a fixed response and writes each message into the log.
class Handler : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int MsgResponse READ msgResponse WRITE setMsgResponse)

public:
    // Keeps a reference to the log and a plain pointer to the subclass object, and owns neither;
    // both must still exist whenever WindowProc() runs.
    Handler(const QString &name, QStringList &log, QObject *subclass)
        : m_name(name)
        , m_log(log)
        , m_subclass(subclass)
    {
    }

    int msgResponse() const { return m_response; }
    void setMsgResponse(int response) { m_response = response; }

    // Invokable so that it can be called by name through the meta-object. It logs itself first and
    // only then calls the old handling, which puts its name ahead of "old" in the log.
    Q_INVOKABLE int WindowProc(QObject *hwnd, int iMsg, int wParam, int lParam)
    {
        Q_UNUSED(wParam)
        m_log << m_name;
        lastParam = lParam;
        // Read while the message is being handled, because the property is back at 0 afterwards.
        seenCurrentMessage = m_subclass->property("CurrentMessage").toInt();
        if (callsOld)
            call(m_subclass, "CallOldWindowProc", Q_ARG(QObject *, hwnd), Q_ARG(int, iMsg),
                 Q_ARG(int, 0), Q_ARG(int, 0));
        // Transparent stands for "does not paint", so a handler attached for painting leaves the
        // widget alone unless a test gives it a colour.
        if (paints != Qt::transparent && iMsg == WmPaint) {
            auto *widget = static_cast<QWidget *>(hwnd);
            QPainter painter(widget);
            // Green covers the whole widget; another colour fills only a 4 by 4 corner, so the
            // middle still shows what was painted before.
            if (paints == Qt::green)
                painter.fillRect(widget->rect(), paints);
            else
                painter.fillRect(QRect(0, 0, 4, 4), paints);
        }
        return 0;
    }

    bool callsOld = false;
    QColor paints = Qt::transparent;
    int lastParam = 0;
    int seenCurrentMessage = 0;

private:
    QString m_name;
    QStringList &m_log;
    QObject *m_subclass;
    int m_response = Consume;
};

// Widget messages before, after or instead of the widget; CTimer and its table.
class TestFensterkitSubclass : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void twoHandlersInOrder_data();
    void twoHandlersInOrder();
    void handlerSeesMessageAndParameters();
    void callOldRunsTheWidgetOnce();
    void consumedPaintIsTheHandlers();
    void preprocessedPaintDrawsOverTheWidget();
    void detachKeepsBookkeepingInStep();
    void detachOfUnattachedChangesNothing();
    void lastDetachLeavesNoTrace();
    void refusedAttachmentsLeaveNoTrace_data();
    void refusedAttachmentsLeaveNoTrace();
    void deadHandlerLeavesTheWidgetItsOwn();
    void earlierFiltersBelongToTheOldHandling_data();
    void earlierFiltersBelongToTheOldHandling();
    void consumedCloseKeepsTheWindowOpen_data();
    void consumedCloseKeepsTheWindowOpen();

    void timerPulses();
    void stoppingAStoppedTimerDoesNothing();
    void tableHoldsAHundredTimers();
    void threadWithoutEventLoopCannotTime();
    void itemKeepsAnyValue();

private:
    QObject *create(const char *classId, const char *interfaceId);
    // Sends the event directly, so filters, handlers and widget have all run when this returns.
    // The real geometry stays 40 by 30; only the event speaks of 50 by 30, which also works while
    // the widget is hidden.
    void resizeWidget()
    {
        QResizeEvent e(QSize(50, 30), QSize(40, 30));
        QCoreApplication::sendEvent(m_widget.get(), &e);
    }
    int attach(Handler *handler, int message)
    {
        // Starting at -1 keeps a call that never fills the result from passing as success, which
        // is 0.
        int result = -1;
        call(m_subclass, "AttachMessage", Q_RETURN_ARG(int, result), Q_ARG(QObject *, handler),
             Q_ARG(QObject *, m_widget.get()), Q_ARG(int, message));
        return result;
    }
    int detach(Handler *handler, int message)
    {
        // As in attach(), -1 stands for a result that was never written.
        int result = -1;
        call(m_subclass, "DetachMessage", Q_RETURN_ARG(int, result), Q_ARG(QObject *, handler),
             Q_ARG(QObject *, m_widget.get()), Q_ARG(int, message));
        return result;
    }
    // The widget's address in decimal, which begins the names of the library's dynamic properties
    // on it.
    QByteArray key() const { return QByteArray::number(quintptr(m_widget.get())); }
    // Reads one entry of the library's table. For key K, "CK" counts all attachments, "K#5C" those
    // for message 5, and "K#5#1" is the first handler for message 5, counted from 1. An absent
    // entry gives an invalid variant.
    QVariant bookkeeping(const QByteArray &suffix, bool prefixC = false) const
    {
        const QByteArray name = prefixC ? "C" + key() : key() + suffix;
        return m_widget->property(name.constData());
    }

    QLibrary m_library;
    QObject *m_subclass = nullptr;
    // Widget and handlers hold references to this list, so it is declared before them and outlives
    // them.
    QStringList m_log;
    std::unique_ptr<LoggingWidget> m_widget;
    std::unique_ptr<Handler> m_a;
    std::unique_ptr<Handler> m_b;
};

// Returns null if the entry point is missing or the class factory refuses. The caller owns the
// object: the tests hold it in a unique_ptr or delete it in cleanup().
QObject *TestFensterkitSubclass::create(const char *classId, const char *interfaceId)
{
    auto get = entry<DllGetClassObjectFunction>(m_library, "DllGetClassObject");
    QObject *object = nullptr;
    if (!get || get(classId, interfaceId, &object) != FK_S_OK)
        return nullptr;
    return object;
}

void TestFensterkitSubclass::initTestCase()
{
    m_library.setFileName(builtLibrary());
    QVERIFY2(m_library.load(), qPrintable(m_library.errorString()));
}

void TestFensterkitSubclass::init()
{
    // Emptied before the widget is built, so names left by the previous test cannot shift the next
    // comparison.
    m_log.clear();
    m_subclass = create(FK_CLSID_GSUBCLASS, FK_IID_GSUBCLASS);
    QVERIFY(m_subclass);
    m_widget = std::make_unique<LoggingWidget>(m_log);
    m_a = std::make_unique<Handler>(QStringLiteral("A"), m_log, m_subclass);
    m_b = std::make_unique<Handler>(QStringLiteral("B"), m_log, m_subclass);
}

void TestFensterkitSubclass::cleanup()
{
    // The handlers point at the subclass object and the widget may still carry its table, so both
    // go before it.
    m_a.reset();
    m_b.reset();
    m_widget.reset();
    delete m_subclass;
    m_subclass = nullptr;
}

void TestFensterkitSubclass::twoHandlersInOrder_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<QStringList>("order");
    // In these rows the widget runs before both handlers if the first says Preprocess, after both
    // if the first does not and the last says PostProcess, and otherwise not at all. It never runs
    // twice: pre-post gives old, A, B and nothing after B.
    const QStringList widgetFirst{"old", "A", "B"};
    const QStringList widgetLast{"A", "B", "old"};
    const QStringList widgetNever{"A", "B"};
    QTest::newRow("pre-pre") << int(Preprocess) << int(Preprocess) << widgetFirst;
    QTest::newRow("pre-post: widget ran already")
        << int(Preprocess) << int(PostProcess) << widgetFirst;
    QTest::newRow("pre-consume") << int(Preprocess) << int(Consume) << widgetFirst;
    QTest::newRow("post-post") << int(PostProcess) << int(PostProcess) << widgetLast;
    QTest::newRow("consume-post") << int(Consume) << int(PostProcess) << widgetLast;
    QTest::newRow("post-consume: only the last may post")
        << int(PostProcess) << int(Consume) << widgetNever;
    QTest::newRow("consume-pre: only the first may pre")
        << int(Consume) << int(Preprocess) << widgetNever;
    QTest::newRow("consume-consume") << int(Consume) << int(Consume) << widgetNever;
}

void TestFensterkitSubclass::twoHandlersInOrder()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QStringList, order);
    m_a->setMsgResponse(first);
    m_b->setMsgResponse(second);
    QCOMPARE(attach(m_a.get(), WmSize), 0);
    QCOMPARE(attach(m_b.get(), WmSize), 0);
    resizeWidget();
    QCOMPARE(m_log, order);
}

void TestFensterkitSubclass::handlerSeesMessageAndParameters()
{
    QCOMPARE(attach(m_a.get(), WmSize), 0);
    resizeWidget();
    QCOMPARE(m_a->seenCurrentMessage, WmSize);
    // The width sits in the low 16 bits and the height above them: 50 + 30 * 65536 = 1966130.
    QCOMPARE(m_a->lastParam, 50 | 30 << 16);
    // Outside a message there is no current one, and the property reads 0 again.
    QCOMPARE(m_subclass->property("CurrentMessage").toInt(), 0);
}

// A consumes the message but calls the old handling itself. B, as the last handler, asks for the
// widget afterwards, yet it has already run, so "old" appears once and between the two.
void TestFensterkitSubclass::callOldRunsTheWidgetOnce()
{
    m_a->callsOld = true;
    m_b->setMsgResponse(PostProcess);
    attach(m_a.get(), WmSize);
    attach(m_b.get(), WmSize);
    resizeWidget();
    QCOMPARE(m_log, (QStringList{"A", "old", "B"}));
}

void TestFensterkitSubclass::consumedPaintIsTheHandlers()
{
    m_a->paints = Qt::green;
    attach(m_a.get(), WmPaint);
    // grab() renders the widget without showing it and sends the paint event the handler is
    // attached for.
    const QImage shot = m_widget->grab().toImage();
    QCOMPARE(shot.pixelColor(20, 15), QColor(Qt::green));
    // The corner is checked too: red there would mean the widget had painted as well.
    QCOMPARE(shot.pixelColor(1, 1), QColor(Qt::green));
}

void TestFensterkitSubclass::preprocessedPaintDrawsOverTheWidget()
{
    m_a->paints = Qt::blue;
    m_a->setMsgResponse(Preprocess);
    attach(m_a.get(), WmPaint);
    const QImage shot = m_widget->grab().toImage();
    // Red in the middle shows that the widget painted, and blue in the corner that the handler
    // came after it; the other way round red would have covered the square.
    QCOMPARE(shot.pixelColor(20, 15), QColor(Qt::red));
    QCOMPARE(shot.pixelColor(1, 1), QColor(Qt::blue));
}

void TestFensterkitSubclass::detachKeepsBookkeepingInStep()
{
    attach(m_a.get(), WmSize);
    attach(m_b.get(), WmSize);
    attach(m_a.get(), WmPaint);
    QVERIFY(bookkeeping("").isValid());
    // Two handlers for message 5 and one for message 15 make three attachments in all.
    QCOMPARE(bookkeeping("", true).toInt(), 3);
    QCOMPARE(bookkeeping("#5C").toInt(), 2);
    QCOMPARE(bookkeeping("#5#1").value<QObject *>(), m_a.get());
    QCOMPARE(bookkeeping("#5#2").value<QObject *>(), m_b.get());
    QCOMPARE(bookkeeping("#15C").toInt(), 1);

    QCOMPARE(detach(m_a.get(), WmSize), 0);
    QCOMPARE(bookkeeping("", true).toInt(), 2);
    QCOMPARE(bookkeeping("#5C").toInt(), 1);
    // B moves down from place 2 to place 1 when A leaves, so the numbering has no gap and the old
    // last entry is gone. A's attachment for painting still counts, which leaves a total of 2.
    QCOMPARE(bookkeeping("#5#1").value<QObject *>(), m_b.get());
    QVERIFY(!bookkeeping("#5#2").isValid());
    resizeWidget();
    // B keeps the default response Consume, so the widget's own "old" is absent.
    QCOMPARE(m_log, QStringList{"B"});
}

// Covers both ways of not being attached: B is unknown for a message that has a handler, and A is
// unknown for painting, which has none. Both calls still return 0.
void TestFensterkitSubclass::detachOfUnattachedChangesNothing()
{
    attach(m_a.get(), WmSize);
    const QList<QByteArray> before = m_widget->dynamicPropertyNames();
    QCOMPARE(detach(m_b.get(), WmSize), 0);
    QCOMPARE(detach(m_a.get(), WmPaint), 0);
    QCOMPARE(m_widget->dynamicPropertyNames(), before);
    QCOMPARE(bookkeeping("#5#1").value<QObject *>(), m_a.get());
    QCOMPARE(bookkeeping("", true).toInt(), 1);
}

void TestFensterkitSubclass::lastDetachLeavesNoTrace()
{
    const bool tracking = m_widget->hasMouseTracking();
    attach(m_a.get(), WmSize);
    attach(m_b.get(), WmMouseMove);
    // Without tracking Qt sends mouse moves only while a button is held, so attaching for them has
    // to switch it on and the last detach has to restore the former state.
    QVERIFY(m_widget->hasMouseTracking());
    detach(m_b.get(), WmMouseMove);
    detach(m_a.get(), WmSize);
    // Checks the whole list of names rather than single entries, so a leftover counter would be
    // noticed as well.
    QVERIFY(m_widget->dynamicPropertyNames().isEmpty());
    QCOMPARE(m_widget->hasMouseTracking(), tracking);
    resizeWidget();
    QCOMPARE(m_log, QStringList{"old"});
}

void TestFensterkitSubclass::refusedAttachmentsLeaveNoTrace_data()
{
    QTest::addColumn<QString>("attempt");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("description");
    QTest::newRow("same handler twice")
        << "twice" << ErrorBase + 13082 << "Message already handled by another class";
    QTest::newRow("not a window") << "object" << ErrorBase + 13083 << "Invalid window";
    QTest::newRow("not an ISubclass")
        << "plain" << int(FK_E_NOINTERFACE) << "Object does not implement ISubclass";
}

void TestFensterkitSubclass::refusedAttachmentsLeaveNoTrace()
{
    QFETCH(QString, attempt);
    QFETCH(int, error);
    QFETCH(QString, description);
    attach(m_a.get(), WmSize);
    const QList<QByteArray> before = m_widget->dynamicPropertyNames();
    // Neither a widget nor an ISubclass, so it serves once as a bad handler and once as a bad
    // window.
    QObject plain;
    // Starts at the value of success, so the error expected below must have been written by the
    // refused call.
    int result = 0;
    if (attempt == QLatin1String("twice"))
        result = attach(m_a.get(), WmSize);
    else if (attempt == QLatin1String("plain"))
        call(m_subclass, "AttachMessage", Q_RETURN_ARG(int, result), Q_ARG(QObject *, &plain),
             Q_ARG(QObject *, m_widget.get()), Q_ARG(int, WmSize));
    else
        call(m_subclass, "AttachMessage", Q_RETURN_ARG(int, result), Q_ARG(QObject *, m_b.get()),
             Q_ARG(QObject *, &plain), Q_ARG(int, WmSize));
    QCOMPARE(result, error);
    QCOMPARE(m_subclass->property("ErrorNumber").toInt(), error);
    QCOMPARE(m_subclass->property("ErrorDescription").toString(), description);
    // The source names WindowProc in all three rows, although the failing call is AttachMessage.
    QCOMPARE(m_subclass->property("ErrorSource").toString(),
             QStringLiteral("libfensterkit.WindowProc"));
    QCOMPARE(m_widget->dynamicPropertyNames(), before);
    // Only the first, accepted attachment is counted.
    QCOMPARE(bookkeeping("", true).toInt(), 1);
    QVERIFY(plain.dynamicPropertyNames().isEmpty());
    // A member that succeeds clears the error.
    QCOMPARE(attach(m_b.get(), WmSize), 0);
    QCOMPARE(m_subclass->property("ErrorNumber").toInt(), 0);
}

void TestFensterkitSubclass::deadHandlerLeavesTheWidgetItsOwn()
{
    attach(m_a.get(), WmSize);
    m_a.reset();
    resizeWidget();
    // A would have consumed the resize; with A deleted the widget handles it as if nothing were
    // attached.
    QCOMPARE(m_log, QStringList{"old"});
    // Deleting a handler is not a detach: the count stays at 1 while the entry itself no longer
    // yields a handler.
    QCOMPARE(bookkeeping("#5C").toInt(), 1);
    QVERIFY(!bookkeeping("#5#1").isValid());
}

void TestFensterkitSubclass::earlierFiltersBelongToTheOldHandling_data()
{
    QTest::addColumn<int>("response");
    QTest::addColumn<bool>("callsOld");
    QTest::addColumn<bool>("earlierSwallows");
    QTest::addColumn<QStringList>("order");
    // Qt calls the filter installed last first, so "later" leads every row. The filter installed
    // before the subclassing moves together with the widget, before or after the handler.
    QTest::newRow("consume: the earlier chain never sees it")
        << int(Consume) << false << false << QStringList{"later", "A"};
    QTest::newRow("preprocess: earlier filter, widget, then handler")
        << int(Preprocess) << false << false << QStringList{"later", "earlier", "old", "A"};
    QTest::newRow("postprocess: handler, then earlier filter and widget")
        << int(PostProcess) << false << false << QStringList{"later", "A", "earlier", "old"};
    QTest::newRow("call-old: from inside the handler")
        << int(Consume) << true << false << QStringList{"later", "A", "earlier", "old"};
    // Swallowing stops only the old handling: "old" is missing, but the handler still gets its
    // turn.
    QTest::newRow("earlier filter swallows: the widget does not run")
        << int(Preprocess) << false << true << QStringList{"later", "earlier", "A"};
}

void TestFensterkitSubclass::earlierFiltersBelongToTheOldHandling()
{
    QFETCH(int, response);
    QFETCH(bool, callsOld);
    QFETCH(bool, earlierSwallows);
    QFETCH(QStringList, order);
    LoggingFilter earlier(QStringLiteral("earlier"), m_log, earlierSwallows);
    LoggingFilter later(QStringLiteral("later"), m_log);
    // The order of these steps is what is being tested: one filter, then the attachment, then the
    // other filter.
    m_widget->installEventFilter(&earlier);
    m_a->setMsgResponse(response);
    m_a->callsOld = callsOld;
    QCOMPARE(attach(m_a.get(), WmSize), 0);
    m_widget->installEventFilter(&later);
    resizeWidget();
    QCOMPARE(m_log, order);

    // Once detached, the widget's own chain is whole again.
    m_log.clear();
    QCOMPARE(detach(m_a.get(), WmSize), 0);
    resizeWidget();
    QCOMPARE(m_log, earlierSwallows ? (QStringList{"later", "earlier"})
                                    : (QStringList{"later", "earlier", "old"}));
}

void TestFensterkitSubclass::consumedCloseKeepsTheWindowOpen_data()
{
    QTest::addColumn<int>("response");
    QTest::addColumn<bool>("staysOpen");
    QTest::newRow("consume") << int(Consume) << true;
    QTest::newRow("preprocess") << int(Preprocess) << false;
    QTest::newRow("postprocess") << int(PostProcess) << false;
}

void TestFensterkitSubclass::consumedCloseKeepsTheWindowOpen()
{
    QFETCH(int, response);
    QFETCH(bool, staysOpen);
    constexpr int WmClose = 16;
    m_widget->show();
    // Showing the widget delivers a resize, which has already logged "old".
    m_log.clear();
    m_a->setMsgResponse(response);
    QCOMPARE(attach(m_a.get(), WmClose), 0);
    // close() returns true only if the window accepted it, so a consumed message must make it
    // false.
    QCOMPARE(m_widget->close(), !staysOpen);
    QCOMPARE(m_widget->isVisible(), staysOpen);
    // The widget logs resizes alone, so "old" is not expected even where it handles the close
    // itself.
    QCOMPARE(m_log, QStringList{"A"});
}

void TestFensterkitSubclass::timerPulses()
{
    std::unique_ptr<QObject> timer(create(FK_CLSID_CTIMER, FK_IID_CTIMER));
    QVERIFY(timer);
    // The class is known only at run time, so the signal is named as a string.
    QSignalSpy pulses(timer.get(), SIGNAL(ThatTime()));
    QVERIFY(timer->setProperty("Interval", 10));
    QCOMPARE(timer->property("Interval").toInt(), 10);
    QTRY_VERIFY(pulses.count() >= 3);
    timer->setProperty("Interval", 0);
    QCOMPARE(timer->property("Interval").toInt(), 0);
    const int stopped = pulses.count();
    // Four times the former interval, long enough for a timer that was still running to show
    // itself.
    QTest::qWait(40);
    QCOMPARE(pulses.count(), stopped);
    // A pulse by hand works on a stopped timer and gives exactly one signal.
    call(timer.get(), "PulseTimer");
    QCOMPARE(pulses.count(), stopped + 1);
}

void TestFensterkitSubclass::stoppingAStoppedTimerDoesNothing()
{
    std::unique_ptr<QObject> timer(create(FK_CLSID_CTIMER, FK_IID_CTIMER));
    QSignalSpy pulses(timer.get(), SIGNAL(ThatTime()));
    timer->setProperty("Interval", 0);
    // A negative interval counts as stopped: it reads back as 0 and raises no error.
    timer->setProperty("Interval", -5);
    QCOMPARE(timer->property("Interval").toInt(), 0);
    QCOMPARE(timer->property("ErrorNumber").toInt(), 0);
    QTest::qWait(30);
    QCOMPARE(pulses.count(), 0);
}

void TestFensterkitSubclass::tableHoldsAHundredTimers()
{
    std::vector<std::unique_ptr<QObject>> timers;
    for (int i = 0; i < 100; ++i) {
        timers.emplace_back(create(FK_CLSID_CTIMER, FK_IID_CTIMER));
        // Intervals of a second and more keep the hundred timers quiet; they are here only to fill
        // the table.
        timers.back()->setProperty("Interval", 1000 + i);
        QCOMPARE(timers.back()->property("ErrorNumber").toInt(), 0);
    }
    std::unique_ptr<QObject> extra(create(FK_CLSID_CTIMER, FK_IID_CTIMER));
    QSignalSpy pulses(extra.get(), SIGNAL(ThatTime()));
    extra->setProperty("Interval", 5);
    QCOMPARE(extra->property("ErrorNumber").toInt(), ErrorBase + 13651);
    QCOMPARE(extra->property("ErrorDescription").toString(),
             QStringLiteral("No more than 10 timers allowed per class"));
    // The refused interval is not kept, so the timer reads as stopped and never pulses.
    QCOMPARE(extra->property("Interval").toInt(), 0);
    QTest::qWait(30);
    QCOMPARE(pulses.count(), 0);

    // A stopped timer frees its place; a running one changing its interval keeps it.
    timers[40]->setProperty("Interval", 0);
    // One place is free at this point. If a new interval took a second place, the table would be
    // full again and the extra timer below would still be refused.
    timers[41]->setProperty("Interval", 7);
    QCOMPARE(timers[41]->property("ErrorNumber").toInt(), 0);
    extra->setProperty("Interval", 5);
    QCOMPARE(extra->property("ErrorNumber").toInt(), 0);
    QTRY_VERIFY(pulses.count() > 0);
    // Destroying a running timer frees its place too. The extra timer had filled the table to 100
    // again, so timer 40 can start only because the last one is gone.
    timers.pop_back();
    timers[40]->setProperty("Interval", 9);
    QCOMPARE(timers[40]->property("ErrorNumber").toInt(), 0);
}

void TestFensterkitSubclass::threadWithoutEventLoopCannotTime()
{
    int error = 0;
    int interval = -1;
    // Qt warns when a timer is started in a thread without an event dispatcher; the expected
    // warning has to be announced before the thread starts.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("startTimer")));
    std::thread plain([&] {
        std::unique_ptr<QObject> timer(create(FK_CLSID_CTIMER, FK_IID_CTIMER));
        timer->setProperty("Interval", 10);
        // The results are carried out in plain variables and compared only after join(), so the
        // checks run in the test's own thread.
        error = timer->property("ErrorNumber").toInt();
        interval = timer->property("Interval").toInt();
    });
    plain.join();
    QCOMPARE(error, ErrorBase + 13652);
    QCOMPARE(interval, 0);
}

void TestFensterkitSubclass::itemKeepsAnyValue()
{
    std::unique_ptr<QObject> timer(create(FK_CLSID_CTIMER, FK_IID_CTIMER));
    timer->setProperty("Item", QStringLiteral("Uhr"));
    QCOMPARE(timer->property("Item").toString(), QStringLiteral("Uhr"));
    timer->setProperty("Item", QVariant::fromValue<QObject *>(m_widget.get()));
    // The same property takes a string and then an object pointer, and hands the very pointer
    // back.
    QCOMPARE(timer->property("Item").value<QObject *>(), m_widget.get());
}

QTEST_MAIN(TestFensterkitSubclass)
#include "tst_fensterkitsubclass.moc"
