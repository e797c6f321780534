#ifndef HyrRemoteSolverResultDownloadDialogH
#define HyrRemoteSolverResultDownloadDialogH

#include <QDialog>
#include <QString>

namespace Ui {
	class HyrRemoteSolverResultDownloadDialog;
}

/*! Asks what to do with a downloaded result archive and does it: unpacks the job's results into
	the result directory of the current project, replacing the results there, or moves the
	archive into a directory of the user's choice and unpacks it there or keeps it packed.

	Archives come from outside. Before anything is unpacked, the archive's listing is checked:
	an entry with an absolute name, a ".." component or of a link type refuses the archive; after
	unpacking into a fresh private folder, anything there that is not a plain file or directory
	refuses it too. So does an archive whose entries state more than the unpacking ceiling of the
	settings, or more than the free space of the folder it would be unpacked into (with a reserve),
	before anything is unpacked. The old results are only removed once the new ones are in place:
	they are moved aside first and moved back when the new ones cannot be put in place. The
	private folder that the results are unpacked into is removed on every way out, exceptions
	included.

	Lives for one archive: created, processDownloadedFile() once, destroyed. All work is done
	after the dialog has closed; the outcome reaches the user through message boxes ("Download
	error", "Download successful") and the log. The 7-Zip runs block the event loop.
*/
class HyrRemoteSolverResultDownloadDialog : public QDialog {
	Q_OBJECT
public:
	explicit HyrRemoteSolverResultDownloadDialog(QWidget * parent);
	~HyrRemoteSolverResultDownloadDialog() override;

	/*! Fills the path field, asks modally and carries out the choice on the archive at
		archivePath; the archive itself is never deleted.
	*/
	void processDownloadedFile(const QString & archivePath);

	/*! Moves the unpacked result directory to its place in the project: a rename, else a copy
		(a partial copy is removed again); false when neither works.
	*/
	static bool moveDirectory(const QString & source, const QString & target);
	/*! The move used when results replace those of the project: moveDirectory(); tests put a
		failing move in its place.
	*/
	static bool (*s_moveResultDirectory)(const QString & source, const QString & target);

public slots:
	/*! Closes the dialog; the work follows in processDownloadedFile(). */
	void accept() override;

private slots:
	void on_radioButtonSelectDir_toggled(bool checked);

private:
	/*! Unpacks the results of the archive into the current project's result directory. */
	void extractIntoProject(const QString & archive);
	/*! Moves the archive into the chosen directory and, unless it is kept packed, unpacks it
		into a new folder there.
	*/
	void storeInDirectory(const QString & archive);
	/*! Checks the sizes that the 7-Zip listing states against the unpacking ceiling of the
		settings and the free space at 'target' (HyrUnpackSpace); false after a message.
	*/
	bool checkSizes(const QString & listing, const QString & target);
	/*! The bytes 7-Zip may write while it unpacks into 'target': the unpacking ceiling of the
		settings, or the free space there less the reserve of the file system when that is less
		(HyrUnpackSpace); false after a message when the free space cannot be determined.
	*/
	bool unpackLimit(const QString & target, quint64 & limit);
	/*! The text of an unpacking stopped at 'limit'. */
	QString stoppedText(quint64 limit) const;
	/*! The critical box "Download error". */
	void error(const QString & text);
	/*! The text of a 7-Zip program that cannot be started. */
	QString notStartedText() const;
	/*! The text of an archive refused for its entries. */
	QString unsafeEntriesText() const;

	Ui::HyrRemoteSolverResultDownloadDialog *	m_ui;
};

#endif // HyrRemoteSolverResultDownloadDialogH
