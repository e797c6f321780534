#ifndef UrlRecorderH
#define UrlRecorderH

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QUrl>

namespace test {

/*! While it lives, receives the web and file addresses that the program hands to the desktop
	services, so that no browser starts during the tests.
*/
class UrlRecorder : public QObject {
	Q_OBJECT
public:
	UrlRecorder() {
		for (const char * scheme : { "http", "https", "file" })
			QDesktopServices::setUrlHandler(scheme, this, "openUrl");
	}
	~UrlRecorder() override {
		for (const char * scheme : { "http", "https", "file" })
			QDesktopServices::unsetUrlHandler(scheme);
	}

	QList<QUrl> m_urls;

public slots:
	void openUrl(const QUrl & url) { m_urls << url; }
};

} // namespace test

#endif // UrlRecorderH
