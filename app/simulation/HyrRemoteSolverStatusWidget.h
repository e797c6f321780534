#ifndef HyrRemoteSolverStatusWidgetH
#define HyrRemoteSolverStatusWidgetH

#include <RSC_StatusWidget.h>

/*! The main program's job list of the remote solver client. A result archive is downloaded into
	the user's private download folder (downloadDirectory()) under a free name instead of asking
	every time; the user is asked for a file only when that folder cannot be used.
*/
class HyrRemoteSolverStatusWidget : public RSC::StatusWidget {
	Q_OBJECT
public:
	explicit HyrRemoteSolverStatusWidget(QWidget * parent = nullptr);

	/*! The free file in the download folder: "<archive name>", else "<base name>.1.7z",
		"<base name>.2.7z" and so on, the first at which nothing exists (a link, dangling or
		not, counts as existing). When the folder cannot be used or the file cannot be created
		there, a save-file dialog asks; empty when the user cancels.
	*/
	QString downloadFileName(int row, const QString & archiveName, const QString & jobPath) override;

	/*! The private download folder "hygrion6-downloads-<user name>" in the system's temporary
		directory, created with permissions 0700 when missing. Empty when it cannot be created, or
		when the path is no directory of its own (a link, a file), belongs to another user or is
		open to anybody else: nobody else can then place a file or a link under the names that
		the downloads are about to use.
	*/
	static QString downloadDirectory();
};

#endif // HyrRemoteSolverStatusWidgetH
