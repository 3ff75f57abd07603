#pragma once

#include <QByteArray>
#include <QTemporaryFile>

#include <memory>

// One crash log on its way in: written to a hidden temporary file of the crash folder as its bytes
// arrive, so an upload costs the service no memory however large it is or however long it stalls.
// `finish` moves a whole log into place under its own name; an upload that ends any other way
// (the client went away, the service stopped) leaves nothing behind.
class CrashLogUpload
{
public:
    enum class Result { Stored, Empty, Failed };

    // `reserved` counts the declared bytes of every upload still open, shared with the store that
    // judges the folder's limit; this upload holds `declaredBytes` of it until it ends.
    CrashLogUpload(const QString &folder, qint64 declaredBytes, std::shared_ptr<qint64> reserved);
    ~CrashLogUpload();
    CrashLogUpload(const CrashLogUpload &) = delete;
    CrashLogUpload &operator=(const CrashLogUpload &) = delete;

    static QString temporaryPrefix() { return QStringLiteral(".upload-"); }

    bool isOpen() const { return m_open; }
    bool append(const QByteArray &bytes);
    Result finish();

private:
    QString m_folder;
    QTemporaryFile m_file;
    qint64 m_declared;
    std::shared_ptr<qint64> m_reserved;
    bool m_open = false;
    bool m_hasContent = false; // a log of nothing but blanks tells nobody anything
};
