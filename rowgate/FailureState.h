#pragma once

#include <QString>

// What went wrong on the connector's open connection: the last failed statement (SQLite's
// extended code and message), whether the file was found damaged, and whether the read or
// write under way failed. The connector holds one and starts it afresh with each connection.
class FailureState
{
public:
    // A failed statement, with the system's error number of the connection's last I/O failure;
    // a corrupt file or one that is no database is damaged from now on.
    void note(int extendedCode, const QString &message, int systemError = 0);
    void noteService(const QString &message) { m_serviceMessage = message; }
    // The failed statement was refused for a reason of the program's own, said in these words.
    void noteRefusal(const QString &words) { m_refusal = words; }
    void markDamaged() { m_damaged = true; }
    // The whole-file check could not give a verdict: nothing is written to the file.
    void markUnchecked() { m_unchecked = true; }

    // A write is judged by its own failures, a read by those since it began.
    void startWrite()
    {
        m_code = 0;
        m_refusal.clear();
    }
    void startRead() { m_failedSinceRead = false; }
    // True when the read that ends failed.
    bool finishRead() { return m_readFailed = m_failedSinceRead; }

    int code() const { return m_code; }
    QString message() const { return m_message; }
    // The system's error number behind a failed read or write of the file (ENOSPC, EFBIG...),
    // 0 when the failure was no I/O failure.
    int systemError() const { return m_systemError; }
    QString serviceMessage() const { return m_serviceMessage; }
    QString refusal() const { return m_refusal; }
    bool damaged() const { return m_damaged; }
    bool unchecked() const { return m_unchecked; }
    // The failed statement names a column the file does not hold: the program's own statements
    // fit every file it made, so the file is damaged or not one of the program's.
    bool missesSchema() const;
    static bool isMissingSchema(int extendedCode, const QString &message);
    bool readFailed() const { return m_readFailed; }
    bool writeFailed() const { return m_code != 0; }

private:
    int m_code = 0; // extended result code
    QString m_message;
    int m_systemError = 0;
    QString m_serviceMessage;
    QString m_refusal;
    bool m_failedSinceRead = false;
    bool m_readFailed = false;
    bool m_damaged = false;
    bool m_unchecked = false;
};
