/*
 * Offers a button per list and direction, plus one for the help file. An import asks for a file,
 * reads it into a plan, puts the plan's questions to the user and only then lets the plan change
 * the persisted state. An export settles the file name, asks before replacing a file and shows the
 * message the writing returns. The reading list has its own plan type and a simpler dialogue than
 * the other three lists.
 */
#include "frmimpexp.h"

#include "annotationwindowcontext.h"
#include "userprompts.h"

#include "listexport.h"
#include "listimportplan.h"
#include "multibutton.h"
#include "programfolder.h"
#include "readinglistimportplan.h"

#include <QDesktopServices>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// One button of the window; its index in Buttons plus one is the number in its object name, so
// reordering the table renames the buttons.
struct ButtonSpec
{
    ListFileKind kind;
    bool forExport;
};

// Command1 … Command8 in their order on the window.
constexpr ButtonSpec Buttons[] = {
    {ListFileKind::MarkedTexts, false}, {ListFileKind::Bookmarks, false},
    {ListFileKind::ReadingList, false}, {ListFileKind::MarkedTexts, true},
    {ListFileKind::Bookmarks, true},    {ListFileKind::ReadingList, true},
    {ListFileKind::Notes, false},       {ListFileKind::Notes, true},
};

} // namespace

FrmImpExp::FrmImpExp(AnnotationWindowContext &context, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
{
    setObjectName(QStringLiteral("FrmImpExp"));
    setWindowTitle(QStringLiteral("Import/Export"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(15, 12, 15, 12);
    layout->setSpacing(6);
    int number = 1;
    for (const ButtonSpec &spec : Buttons) {
        const ListFileDescription &file = ListFileDescription::of(spec.kind);
        auto *button = new MultiButton(
            MultiButton::Flat, spec.forExport ? file.exportCaption : file.importCaption, this);
        button->setObjectName(QStringLiteral("Command%1").arg(number++));
        // The spec is copied into the handler, since the loop's reference is no longer valid when
        // the button is clicked.
        connect(button, &MultiButton::clicked, this,
                [this, spec] { spec.forExport ? exportFile(spec.kind) : importFile(spec.kind); });
        layout->addWidget(button);
    }
    auto *help = new MultiButton(MultiButton::Flat, QStringLiteral("Hilfe"), this);
    help->setObjectName(QStringLiteral("Command9"));
    connect(help, &MultiButton::clicked, this, &FrmImpExp::openHelp);
    layout->addWidget(help);
    // Runs after the help button is added, so that it gets the same size and pointer as the eight
    // from the table.
    for (MultiButton *button : findChildren<MultiButton *>()) {
        button->setMinimumSize(281, 25);
        button->setHandPointer(true);
    }
    layout->addStretch(1);
    // Wide enough for the longest caption in the desktop's font.
    setFixedSize(std::max(311, sizeHint().width()), 350);
}

void FrmImpExp::importFile(ListFileKind kind)
{
    // The last argument tells the dialog whether the file is for export. An empty path ends the
    // operation with nothing read.
    const QString path = m_context.dialogs.chooseFile(this, ListFileDescription::of(kind), false);
    if (path.isEmpty())
        return;
    if (kind == ListFileKind::ReadingList)
        importReadingList(path);
    else
        importList(kind, path);
}

void FrmImpExp::exportFile(ListFileKind kind)
{
    const QString chosen = m_context.dialogs.chooseFile(this, ListFileDescription::of(kind), true);
    if (chosen.isEmpty())
        return;
    // The extension is settled before the question, so that the file asked about is the very one
    // that gets written.
    const QString path = ListExport::withExtension(chosen, kind);
    if (ListExport::needsReplaceQuestion(path) &&
        !UserPrompts::ask(ListExport::replaceFileQuestion()))
        return;
    UserPrompts::show(ListExport::write(kind, m_context.state, path).message);
}

void FrmImpExp::openHelp()
{
    // Failures are ignored: without the help file nothing opens.
    QDesktopServices::openUrl(QUrl::fromLocalFile(
        ProgramFolder::join(ProgramFolder::path(), QStringLiteral("Hilfe.chm"))));
}

void FrmImpExp::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A widget can be shown more than once, but the tip appears only the first time. The flag is
    // set before the prompt, so a show event arriving while it is open can't bring up a second
    // one.
    if (!m_tipShown) {
        m_tipShown = true;
        UserPrompts::show(ListFileDescription::openingTip());
    }
}

void FrmImpExp::importList(ListFileKind kind, const QString &path)
{
    const ListImportPlan plan = ListImportPlan::read(kind, path);
    // Nothing in the state has changed up to here, so a file that can't be used leaves the lists
    // alone.
    if (!plan.ok()) {
        UserPrompts::show(plan.failure());
        return;
    }
    for (const UserMessage &notice : plan.notices())
        UserPrompts::show(notice);
    // Yes replaces the list after a second confirmation, No adds to it, and Cancel changes
    // nothing. Declining the confirmation also ends the import; it does not fall back to adding.
    switch (m_context.dialogs.askThreeWay(this, plan.choiceQuestion())) {
    case AnnotationDialogs::Answer::Yes:
        if (UserPrompts::ask(plan.replaceQuestion()))
            UserPrompts::show(plan.replace(m_context.state));
        break;
    case AnnotationDialogs::Answer::No:
        UserPrompts::show(plan.add(m_context.state));
        break;
    case AnnotationDialogs::Answer::Cancel:
        break;
    }
}

void FrmImpExp::importReadingList(const QString &path)
{
    const ReadingListImportPlan plan = ReadingListImportPlan::read(path);
    if (!plan.ok()) {
        UserPrompts::show(plan.failure());
        return;
    }
    // A plan with an empty question is applied without asking.
    if (!plan.question().isEmpty() && !UserPrompts::ask(plan.question()))
        return;
    UserPrompts::show(plan.apply(m_context.state));
}
