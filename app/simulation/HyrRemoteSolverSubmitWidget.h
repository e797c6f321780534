#ifndef HyrRemoteSolverSubmitWidgetH
#define HyrRemoteSolverSubmitWidgetH

#include <functional>

#include <QString>

#include <RSC_RemoteSolverClientBase.h>

namespace Ui {
	class HyrRemoteSolverSubmitWidget;
}

/*! The remote solving panel of the simulation start page, and itself the connection to the
	remote solver server: the login panel, the choice of a solver the server offers and of the
	job queue, the submission of the current project, and the job list with its result download.

	A submission saves the project when needed, exports it as the package
	"<project directory>/<base name>.<n>.h6pp" (the first n at which nothing exists), uploads it
	with a modal progress dialog that can cancel the upload, and removes the package once the
	server has accepted the job. A downloaded result archive goes to the result download dialog.

	The solver list shows every solver of the server; those named "Hygrion_<major>.<minor>" with
	the program's own major version can be used: bold black from the own minor version on, in
	RGB (128, 60, 60) below it; other names are italic grey and cannot be used. The newest
	readable version is selected.

	Login data and the job list's interval live in the main program's settings store. GUI thread
	only.
*/
class HyrRemoteSolverSubmitWidget : public RSC::RemoteSolverClientBase {
	Q_OBJECT
public:
	explicit HyrRemoteSolverSubmitWidget(QWidget * parent = nullptr);
	~HyrRemoteSolverSubmitWidget() override;

	/*! Item data of the solver list: whether the solver can be used (bool; missing: no). */
	static constexpr int UsableRole = Qt::UserRole + 1;

	/*! The package path of a submission of projectFile: "<dir>/<b>.<n>.h6pp" with b the file
		name up to its first ".", for the first n = 1, 2, ... at which nothing exists.
	*/
	static QString packageFileName(const QString & projectFile);

	/*! The package of the last upload that the server has not accepted yet; empty when none. */
	QString pendingPackageFile() const { return m_packageFile; }
	/*! A check that Submit Job runs before anything else: when it returns true the submission is
		held back (the owner has shown why, e.g. a field that refuses its text). None: no check.
	*/
	void setSubmitCheck(std::function<bool()> heldBack) { m_heldBack = std::move(heldBack); }

public slots:
	/*! Submit Job is enabled while the connection is ready, and then takes the focus. */
	void onConnectionStateChanged(bool ready);
	/*! Submits the current project as a job, unless the submit check holds it back. */
	void on_pushButtonSubmit_clicked();
	/*! Job accepted: the package is removed; solver list: the combo box is filled and the job
		list requested.
	*/
	void onMsgReceived(int msgType);
	/*! Hands the archive to the result download dialog. */
	void onDownloadComplete(QString fileName);

private:
	/*! Fills the combo box from m_solverList and selects the newest readable version. */
	void fillSolverList();
	void submissionError(const QString & text);

	Ui::HyrRemoteSolverSubmitWidget *	m_ui;
	/*! Absolute path of the package of the last successful upload; empty when none is pending. */
	QString								m_packageFile;
	/*! A package is being uploaded. */
	bool								m_uploading = false;
	/*! The server accepted the job while the upload let the event loop run. */
	bool								m_acceptedDuringUpload = false;
	/*! The check of setSubmitCheck(); empty when none. */
	std::function<bool()>				m_heldBack;
};

#endif // HyrRemoteSolverSubmitWidgetH
