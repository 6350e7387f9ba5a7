/*
 * Fills in and empties the error a client reads back; a new error replaces the previous one
 * entirely.
 */
#include "raisederror.h"

#include "fensterkit.h"
#include "modulepath.h"

#include <QFileInfo>

namespace Fensterkit::Internal {

namespace {

QString errorSource()
{
    // "libfensterkit.so.1" gives "libfensterkit".
    static const QString source =
        QFileInfo(modulePath()).baseName() + QStringLiteral(".WindowProc");
    return source;
}

} // namespace

int RaisedError::raise(int n, const QString &description)
{
    m_number = FK_OBJECT_ERROR_BASE + n;
    m_description = description;
    m_source = errorSource();
    return m_number;
}

int RaisedError::raiseResult(int result, const QString &description)
{
    // Sets the text and source through raise, then replaces the offset number.
    raise(0, description);
    m_number = result;
    return m_number;
}

void RaisedError::clear()
{
    m_number = 0;
    m_description.clear();
    m_source.clear();
}

} // namespace Fensterkit::Internal
