#pragma once

#include <QString>
#include <QTextStream>

namespace tq {

// The camera libraries' error record: where the error arose, its code and
// a message for the log. A default record means "no error".
class ErrorData
{
public:
    enum ESource { eNoSource = 0, eHttp = 1, eSession = 2, eDevice = 3 };

    ErrorData();
    ErrorData(int source, int code, const QString& message = QString());
    ErrorData(const ErrorData& other);
    ErrorData& operator=(const ErrorData& other);
    ~ErrorData();

    int source() const;
    int code() const;
    QString message() const;
    bool isError() const;

    // Text form: "none" for no error, otherwise "<source>/<code>" and the
    // message after a blank when there is one.
    QTextStream& writeAt(QTextStream& stream);

private:
    int m_source;
    int m_code;
    QString m_message;
};

} // namespace tq
