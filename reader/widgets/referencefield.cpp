#include "referencefield.h"

#include <QLabel>

#include <algorithm>

namespace {

QString ownTip()
{
    return QStringLiteral("Zu einer Bibelstelle springen (Strg+J)");
}

} // namespace

ReferenceField::ReferenceField(QWidget *parent)
    : QLineEdit(parent)
{
    setObjectName(QStringLiteral("ReferenceField"));
    setToolTip(ownTip());
    setPlaceholderText(QStringLiteral("Stelle, z. B. Joh 3,16"));
    setMaxLength(60);
    setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("1. Kor 13,4-7")) + 16);
    m_hint = new QLabel(parent);
    m_hint->setObjectName(QStringLiteral("ReferenceHint"));
    // Dark red on pale paper: readable over the text, whole however narrow the window, and no
    // box the reader must click away.
    m_hint->setStyleSheet(
        QStringLiteral("color: #a40000; font-weight: bold; background: #fffbe6;"
                       " border: 1px solid #c8a040; border-radius: 3px; padding: 2px 6px;"));
    m_hint->hide();
    connect(this, &QLineEdit::returnPressed, this, &ReferenceField::takeReference);
    connect(this, &QLineEdit::textEdited, this, [this] { showHint({}); });
}

void ReferenceField::takeFocus()
{
    setFocus(Qt::ShortcutFocusReason);
    selectAll();
}

void ReferenceField::takeReference()
{
    const auto reference = ReferenceParser::parse(text());
    if (!reference) {
        showHint(reference.error());
        return;
    }
    showHint({});
    Q_EMIT referenceChosen(*reference);
}

void ReferenceField::showHint(const QString &hint)
{
    m_hint->setText(hint);
    if (!hint.isEmpty())
        placeHint();
    m_hint->setVisible(!hint.isEmpty());
    // The field shows the fault too, for a reader who looks only at it.
    setStyleSheet(hint.isEmpty() ? QString() : QStringLiteral("border: 1px solid #a40000;"));
    setToolTip(hint.isEmpty() ? ownTip() : hint);
}

void ReferenceField::placeHint()
{
    // Below the field lie the search controls; over the text's top corner the hint hides
    // only a little text, which the reader does not need while mending the reference.
    QWidget *row = parentWidget();
    QWidget *host = m_hintArea ? m_hintArea : row->parentWidget() ? row->parentWidget() : row;
    if (m_hint->parentWidget() != host)
        m_hint->setParent(host);
    m_hint->adjustSize();
    const int width = m_hint->width();
    if (m_hintArea) {
        m_hint->move(std::max(0, host->width() - width - 4), 4);
    } else {
        const QPoint corner = mapTo(host, rect().bottomRight()) + QPoint(1, 3);
        m_hint->move(std::clamp(corner.x() - width, 0, std::max(0, host->width() - width)),
                     corner.y());
    }
    m_hint->raise();
}

void ReferenceField::focusOutEvent(QFocusEvent *event)
{
    // Once the reader has gone elsewhere, the field's red frame and tooltip are enough.
    m_hint->hide();
    QLineEdit::focusOutEvent(event);
}
