#ifndef QtVela_SecureDownloadH
#define QtVela_SecureDownloadH

class QNetworkAccessManager;
class QNetworkReply;
class QString;
class QUrl;

namespace QtVela {

/*! Sends a GET request for an address that passed isSecureUpdateAddress(). A redirect is
	followed only when its target passes the same rule; otherwise the error
	"Update address '%1' is not a secure (https) address." is written with the function id and
	the reply is aborted (it finishes with QNetworkReply::OperationCanceledError).
*/
QNetworkReply * getSecurely(QNetworkAccessManager & manager, const QUrl & address, const char * functionId);

/*! Writes the error "Update address '%1' is not a secure (https) address." with the function id. */
void reportInsecureAddress(const QString & address, const char * functionId);

/*! The name of a QNetworkReply::NetworkError ("HostNotFoundError"); empty for unlisted codes. */
QString networkErrorName(int error);

} // namespace QtVela

#endif // QtVela_SecureDownloadH
