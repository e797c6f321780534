#ifndef Chl_ExportDialogH
#define Chl_ExportDialogH

#include <functional>
#include <string>

#include <QDialog>
#include <QString>

namespace CHL {

class Chart;
class Export2BitmapWidget;
class Export2VectorWidget;
class Ui_ExportDialog;

/*! Exports a chart as a picture: a window with a "Bitmap" and a "Vector graphics" tab, whose
	widgets own sizes, previews and writing, and the buttons "Copy to clipboard" and
	"Export to file...". The directory of the last file export is shared by all export dialogs
	of the process. The same object also exports without being shown (four-argument
	exportChart()). GUI thread only.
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

	Ui_ExportDialog *	m_ui;
	std::function<QString(const QString &)>	m_fileCheck;
};

} // namespace CHL

#endif // Chl_ExportDialogH
