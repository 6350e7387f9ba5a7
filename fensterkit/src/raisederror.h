#pragma once

#include <QString>

namespace Fensterkit::Internal {

// The error an object's last member raised, as a client reads it: number n + the object-error
// base, the description and "<library file name>.WindowProc" as source. Number 0: no error.
class RaisedError
{
public:
    // Raises n with its description; returns the number the client sees.
    int raise(int n, const QString &description);
    // Raises a number of the component model itself (not offset by the object-error base).
    int raiseResult(int result, const QString &description);
    void clear();

    int number() const { return m_number; }
    QString description() const { return m_description; }
    QString source() const { return m_source; }

private:
    int m_number = 0;
    QString m_description;
    QString m_source;
};

} // namespace Fensterkit::Internal
