#ifndef Chl_ExportDialogH
#define Chl_ExportDialogH

#include <functional>
#include <string>

#include <QDialog>
#include <QList>
#include <QSizeF>
#include <QString>

#include "Chl_Export2BitmapWidget.h"
#include "Chl_Export2VectorWidget.h"

class QSettings;

namespace CHL {

class Chart;
class Ui_ExportDialog;

/*! Exports a chart as a picture: a window with a "Bitmap" and a "Vector graphics" tab, whose
	widgets own sizes, previews and writing, and the buttons "Copy to clipboard" and
	"Export to file...". The directory of the last file export is shared by all export dialogs
	of the process. The same object also exports without being shown (four-argument
	exportChart()). GUI thread only.

	With setRemembering(true) a dialog opens on the page, with the sizes, the unit and the
	choices of "Keep aspect ratio" of the last export through such a dialog (memory(), one for the process), and offers the vector
	sizes used before under "Last used plot dimensions"; its exports are remembered in turn. A
	program keeps them across its starts with readMemory() and writeMemory().

	The file name's extension decides the format when it is one that the page offers ("chart.svg"
	under the PDF filter is an SVG file); otherwise the selected filter's extension is added.
*/
class ExportDialog : public QDialog {
	Q_OBJECT
public:
	explicit ExportDialog(QWidget * parent = nullptr);
	~ExportDialog() override;

	/*! Shows the dialog modally for the chart; true when a copy or a file export succeeded. */
	bool exportChart(Chart * chart);
	/*! Exports without the dialog. 'filename' (UTF-8, relative to the current directory) may
		carry a resolution for bitmaps: "out.png@150". "png", "jpg" and "bmp" are written as
		bitmaps of width x height pixels, every other name as vector graphics of width x height
		millimetres. Returns whether the file was written; errors are shown by the tab widgets.
		Throws KOR::Exception for a resolution on a name that is no bitmap or a resolution
		below 1.
	*/
	bool exportChart(Chart * chart, const std::string & filename, int width, int height);

	/*! The widget of the vector tab (to attach a list of used sizes). */
	Export2VectorWidget * export2VectorWidget();
	/*! The widget of the bitmap tab. */
	Export2BitmapWidget * export2BitmapWidget();

	/*! The directory of the last file export through any export dialog; empty before. */
	static QString lastExportDirectory();
	/*! The directory the next file dialog opens in (a program's choice before its first export). */
	static void setLastExportDirectory(const QString & directory);

	/*! Opens with what the remembering dialogs of the process remember, and remembers its own
		exports; off by default (the dialog then opens with the sizes of the chart).
	*/
	void setRemembering(bool on) { m_remembering = on; }

	/*! What the export dialogs remember of the last export through one of them. */
	struct Memory {
		/*! False before the first export: a dialog then opens with its own defaults. */
		bool			m_valid = false;
		/*! The page: 0 bitmap, 1 vector graphics. */
		int				m_page = 1;
		Export2BitmapWidget::Size	m_bitmap;
		/*! The vector size in millimetres. */
		QSizeF			m_vector;
		/*! "Keep aspect ratio" of the vector page (that of the bitmap page is in m_bitmap). */
		bool			m_vectorKeepAspectRatio = true;
		/*! The vector sizes used, newest first, at most MAX_USED_SIZES. */
		QList<Export2VectorWidget::DimensionHistory>	m_usedSizes;
	};
	/*! The most vector sizes that are remembered. */
	static const int MAX_USED_SIZES = 10;

	/*! What the export dialogs of the process remember now. */
	static const Memory & memory();
	static void setMemory(const Memory & memory);
	/*! Takes the memory from the group 'group' of 'settings' (numbers in the C locale, so that
		a change of the language does not matter); nothing is taken from a group without a
		stored export.
	*/
	static void readMemory(const QSettings & settings, const QString & group);
	/*! Stores the memory in the group 'group' of 'settings'; nothing before the first export. */
	static void writeMemory(QSettings & settings, const QString & group);

	/*! A check of the file chosen in the file dialog (its absolute path, extension completed):
		an empty text accepts it; any other text refuses it with that reason in a message box,
		and the export dialog stays open. None by default.
	*/
	void setFileCheck(const std::function<QString(const QString & fileName)> & check) { m_fileCheck = check; }

private slots:
	void onChartComponentToggled();
	void on_tabWidget_currentChanged(int index);
	void onExportButtonsEnabled(bool enabled);
	void on_pushButtonCopyToClipboard_clicked();
	void on_pushButtonSave_clicked();

public:
	/*! Exports to a file as the button does (for a file name field of a derived form). */
	void on_lineEditExportFilename_returnPressed();

private:
	/*! The directory of the last file export (GUI thread only). */
	static QString & lastDirectory();
	/*! The memory of the process (GUI thread only). */
	static Memory & memoryOfProcess();
	/*! Opens on the page and with the sizes remembered, offering the vector sizes used. */
	void applyMemory();
	/*! Remembers page and sizes of the export just made. */
	void remember();

	Ui_ExportDialog *	m_ui;
	bool				m_remembering = false;
	std::function<QString(const QString &)>	m_fileCheck;
};

} // namespace CHL

#endif // Chl_ExportDialogH
