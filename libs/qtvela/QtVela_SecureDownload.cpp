/*
 * Starts downloads whose redirects are decided one by one, and puts failures into words for the
 * user. getSecurely() returns while the transfer still runs; its handler later lets a redirect
 * pass or reports it through reportInsecureAddress() and aborts. The caller follows the reply and
 * can turn its error into text with networkErrorText().
 */
#include "QtVela_SecureDownload.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>

#include "QtVela_UpdateInformation.h"

namespace QtVela {

// The first address is not checked here. The handler keeps the bare functionId pointer, so the
// string must live as long as the reply; a literal does.
QNetworkReply * getSecurely(QNetworkAccessManager & manager, const QUrl & address, const char * functionId) {
	QNetworkRequest request(address);
	// every redirect is checked here, also those that Qt's own policies would follow
	request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
	QNetworkReply * reply = manager.get(request);
	QPointer<QNetworkReply> guard(reply);
	// With the reply as context object the connection ends together with it.
	QObject::connect(reply, &QNetworkReply::redirected, reply, [guard, functionId](const QUrl & target) {
		if (guard.isNull())
			return;
		if (isSecureUpdateAddress(target)) {
			// Under this redirect policy the request waits until the signal is emitted.
			emit guard->redirectAllowed();
			return;
		}
		// Reported first, because abort() makes the reply finish and may run the caller's handler
		// at once.
		reportInsecureAddress(target.toString(), functionId);
		guard->abort();
	});
	return reply;
}


void reportInsecureAddress(const QString & address, const char * functionId) {
	// The context is part of the translation key; changing it or the wording loses existing
	// translations.
	KOR::KOR_Message(QCoreApplication::translate("QtVela::AutoUpdater", "Update address '%1' is not a secure (https) "
												 "address.").arg(address).toStdString(), KOR::MSG_ERROR, functionId, -1);
}


QString networkErrorText(const QNetworkReply & reply) {
	const QString host = reply.url().host();
	const auto text = [](const char * words) { return QCoreApplication::translate("QtVela::AutoUpdater", words); };
	switch (reply.error()) {
		case QNetworkReply::HostNotFoundError :
			return text("the server '%1' was not found").arg(host);
		case QNetworkReply::ConnectionRefusedError :
			return text("the server '%1' refused the connection").arg(host);
		case QNetworkReply::RemoteHostClosedError :
			return text("the server '%1' closed the connection").arg(host);
		case QNetworkReply::TimeoutError :
			return text("the server '%1' did not answer in time").arg(host);
		// An abort by getSecurely() ends here as well; the refused address was reported before.
		case QNetworkReply::OperationCanceledError :
			return text("the request was cancelled");
		case QNetworkReply::SslHandshakeFailedError :
			return text("no secure connection to the server '%1' could be established").arg(host);
		case QNetworkReply::TemporaryNetworkFailureError :
		case QNetworkReply::NetworkSessionFailedError :
		case QNetworkReply::UnknownNetworkError :
			return text("the network is not available");
		case QNetworkReply::ProxyConnectionRefusedError :
		case QNetworkReply::ProxyConnectionClosedError :
		case QNetworkReply::ProxyNotFoundError :
		case QNetworkReply::ProxyTimeoutError :
		case QNetworkReply::ProxyAuthenticationRequiredError :
		case QNetworkReply::UnknownProxyError :
			return text("the proxy server cannot be reached");
		case QNetworkReply::ContentNotFoundError :
		case QNetworkReply::ContentGoneError :
			// Both values go in with one call, so a "%2" inside the first is not replaced by the
			// second.
			return text("the server '%1' has no '%2'").arg(host, reply.url().path());
		case QNetworkReply::ContentAccessDenied :
		case QNetworkReply::AuthenticationRequiredError :
			return text("the server '%1' refused the access").arg(host);
		case QNetworkReply::TooManyRedirectsError :
		case QNetworkReply::InsecureRedirectError :
			return text("the server '%1' sent the request on too often or to an insecure address").arg(host);
		case QNetworkReply::InternalServerError :
		case QNetworkReply::ServiceUnavailableError :
		case QNetworkReply::UnknownServerError :
			return text("the server '%1' reported an error").arg(host);
		// NoError lands here too, so the text means something only after a failure.
		default :
			return reply.errorString();
	}
}

} // namespace QtVela
