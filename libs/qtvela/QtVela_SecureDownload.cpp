#include "QtVela_SecureDownload.h"

#include <QCoreApplication>
#include <QMetaEnum>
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

QNetworkReply * getSecurely(QNetworkAccessManager & manager, const QUrl & address, const char * functionId) {
	QNetworkRequest request(address);
	// every redirect is checked here, also those that Qt's own policies would follow
	request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
	QNetworkReply * reply = manager.get(request);
	QPointer<QNetworkReply> guard(reply);
	QObject::connect(reply, &QNetworkReply::redirected, reply, [guard, functionId](const QUrl & target) {
		if (guard.isNull())
			return;
		if (isSecureUpdateAddress(target)) {
			emit guard->redirectAllowed();
			return;
		}
		reportInsecureAddress(target.toString(), functionId);
		guard->abort();
	});
	return reply;
}


void reportInsecureAddress(const QString & address, const char * functionId) {
	KOR::KOR_Message(QCoreApplication::translate("QtVela::AutoUpdater", "Update address '%1' is not a secure (https) "
												 "address.").arg(address).toStdString(), KOR::MSG_ERROR, functionId, -1);
}


QString networkErrorName(int error) {
	const char * name = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error);
	return name == nullptr ? QString() : QString::fromLatin1(name);
}

} // namespace QtVela
