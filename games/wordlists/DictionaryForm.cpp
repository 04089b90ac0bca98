#include "games/wordlists/DictionaryForm.h"

#include "platform/shell.h"


DictionaryForm::DictionaryForm(QString siteBase, QString path, QString queryName)
    : base_(std::move(siteBase)), path_(std::move(path)), query_(std::move(queryName))
{
}

QUrl DictionaryForm::lookUpAddress(const QString& siteBase, const QString& word, const QString& path,
                                   const QString& queryName)
{
    QUrl url(siteBase.trimmed());
    if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty())
        return {};
    QString base = url.path();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    url.setPath(base + path);
    // Every byte but letters, digits and "-._~" is encoded, so "&", "=", "+"
    // and "#" in a word stay inside the value.
    // (An empty word still gives "term=", which a query item list would drop.)
    url.setQuery(QString::fromLatin1(QUrl::toPercentEncoding(queryName)) + QLatin1Char('=') +
                     QString::fromLatin1(QUrl::toPercentEncoding(word)),
                 QUrl::StrictMode);
    url.setFragment({});
    return url;
}

bool DictionaryForm::Show()
{
    caption_ = tag_;
    const QUrl url = address();
    if (!url.isValid() || url.isEmpty())
        return false;
    return platform::shell().openUrl(url);
}
