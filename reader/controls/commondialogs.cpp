/*
 * Asks the user for a colour, a font or a printer and turns the answer into a plain value. Each
 * dialog function fills a DialogRequest and hands it to DialogHost::ask, which returns once there
 * is an answer. A cancel becomes 0, an empty optional or a null pointer, so callers test the
 * result and need no separate flag.
 */
#include "commondialogs.h"

#include "buttonpalette.h"
#include "dialoghost.h"

#include <QPrinter>

namespace CommonDialogs {

int ColourDialog(QWidget *owner)
{
    DialogRequest request;
    request.kind = DialogRequest::Kind::Colour;
    request.owner = owner;
    request.title = QStringLiteral("Farbe");
    const DialogAnswer answer = DialogHost::ask(request);
    // An accepted answer without a colour still holds the invalid default and counts as a cancel.
    if (!answer.accepted || !answer.colour.isValid())
        return 0;
    return ButtonColours::toNumber(answer.colour);
}

QString FontChoice::text() const
{
    return face + QStringLiteral("   ") + QString::number(points);
}

QFont FontChoice::font() const
{
    QFont f(face);
    f.setPointSize(points);
    return f;
}

int roundedPoints(int tenths)
{
    // 125 tenths gives 12 (even, stays), 135 gives 14 (13 is odd, goes up), 126 gives 13.
    const int whole = tenths / 10;
    const int rest = tenths % 10;
    if (rest > 5 || (rest == 5 && whole % 2 == 1))
        return whole + 1;
    return whole;
}

std::optional<FontChoice> FontDialog(QWidget *owner, const QString &face, qreal points)
{
    DialogRequest request;
    request.kind = DialogRequest::Kind::Font;
    request.owner = owner;
    request.title = QStringLiteral("Schriftart");
    request.font = QFont(face.left(31));
    request.font.setWeight(QFont::Normal);
    request.font.setStyleHint(QFont::Serif);
    // QFont takes no size of zero or less; such a call leaves the default size.
    if (points > 0)
        request.font.setPointSizeF(points);
    request.minimumPointSize = SmallestPoints;
    request.maximumPointSize = LargestPoints;
    const DialogAnswer answer = DialogHost::ask(request);
    if (!answer.accepted)
        return std::nullopt;
    // Whatever comes back is held to the sizes the dialog offers.
    const int tenths = qRound(answer.font.pointSizeF() * 10);
    // A font sized in pixels reports -1 points and so ends at 8; 60 points ends at 48.
    FontChoice choice{answer.font.family(),
                      qBound(SmallestPoints, roundedPoints(tenths), LargestPoints)};
    return choice;
}

std::shared_ptr<QPrinter> PrintSetupDialog(QWidget *owner)
{
    DialogRequest request;
    request.kind = DialogRequest::Kind::PrintSetup;
    request.owner = owner;
    request.title = QStringLiteral("Druckereinrichtung");
    const DialogAnswer answer = DialogHost::ask(request);
    return answer.accepted ? answer.printer : nullptr;
}

} // namespace CommonDialogs
