#ifndef QtVela_SecureDownloadH
#define QtVela_SecureDownloadH

#include "QtVela_Export.h"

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

/*! What went wrong with the reply, in words of the program's language ("the server
	'example.org' was not found"), with the host of its address where that helps; Qt's own text
	for an error without words of its own. Written into messages after "Network error: ".
*/
QTVELA_EXPORT QString networkErrorText(const QNetworkReply & reply);

} // namespace QtVela

#endif // QtVela_SecureDownloadH
