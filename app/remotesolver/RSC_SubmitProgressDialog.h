#ifndef RSC_SubmitProgressDialogH
#define RSC_SubmitProgressDialogH

#include <QProgressDialog>

#include "RSC_RemoteSolverClientCommands.h"

namespace RSC {

class SubmitProgressDialog;

/*! Drives a SubmitProgressDialog from the upload of a job package: every call sets the dialog's
	range and value and lets the event loop run once, so that the dialog repaints and a click on
	its Cancel button reaches the dialog while the upload loop is still running.
*/
class ProgressDlgNotificationHelper : public RemoteSolverClientCommands::ProgressNotification {
public:
	explicit ProgressDlgNotificationHelper(SubmitProgressDialog * dialog) : m_dialog(dialog) {}

	/*! Shows bytesSent of totalBytes; processes pending events. */
	void progress(qint64 bytesSent, qint64 totalBytes) override;

private:
	/*! The dialog shown; not owned. */
	SubmitProgressDialog *	m_dialog;
};


/*! The modal progress dialog of a job submission ("Sending job..."). Its Cancel button sets
	m_aborted, which the upload checks after every chunk.
*/
class SubmitProgressDialog : public QProgressDialog {
	Q_OBJECT
public:
	explicit SubmitProgressDialog(QWidget * parent = nullptr);

	/*! Set when the user cancels; the upload clears it when it starts. */
	bool							m_aborted = false;
	/*! The progress callback handed to the upload; owned by the dialog. */
	ProgressDlgNotificationHelper	m_notificationHelper;

private slots:
	void onSubmitMessageAborted();
};

} // namespace RSC

#endif // RSC_SubmitProgressDialogH
