#pragma once

#include <QString>

#include <ostream>
#include <string>

namespace tq {

// Base of the exceptions that the libraries throw.
class Exception
{
public:
    explicit Exception(const QString& text = QString());
    virtual ~Exception();

    // Writes the exception's own text into a wide log stream.
    virtual void writeTo(std::wostream& stream) const;
    QString text() const;

private:
    QString m_text;
};

} // namespace tq
