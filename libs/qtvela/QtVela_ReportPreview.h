#ifndef QtVela_ReportPreviewH
#define QtVela_ReportPreviewH

#include <map>
#include <memory>
#include <vector>

#include <QDialog>
#include <QString>

#include "QtVela_Export.h"

class QCheckBox;
class QPrinter;
class QPrintPreviewWidget;

namespace QtVela {

namespace Ui {
	class ReportPreview;
}

class Report;
class ReportData;
class ReportDocumentWriter;
class ReportPreviewPageWidget;
class ReportSettingsBase;

/*! The window in which a user looks at a report before printing it: a print preview of its pages,
	switches for header, footer, page numbers and frames, font and zoom, page setup, printing,
	writing PDF (the whole report or the current page) and export through the registered document
	writers (AsciiDoc, HTML and ODT are registered by the constructor). Programs add settings pages
	for their report kinds with addPage().

	The dialog owns neither the report, nor its data, nor its settings; it changes the settings in
	place and lets the report print itself whenever the preview needs pages. Nothing is printed
	before the dialog is shown for the first time.
*/
class QTVELA_EXPORT ReportPreview : public QDialog {
	Q_OBJECT
public:
	ReportPreview(Report * report, ReportData * reportData, QWidget * parent = nullptr);
	~ReportPreview() override;

	/*! Header text, a second text (kept), footer text and window title. */
	void set(const QString & headerText, const QString & secondText, const QString & footerText, const QString & title);
	/*! The folder in which the file dialogs of the export and of "Write pdf ..." start (the
		program's working folder while none is set), usually the folder of the document the
		report is about.
	*/
	void setExportDirectory(const QString & directory) { m_exportDirectory = directory; }
	/*! Appends a settings page (created with this dialog as parent) to the tool box. */
	void addPage(const QString & caption, ReportPreviewPageWidget * page);
	/*! The check box switches the frame id in the settings; each box is registered once. */
	void registerCheckBox(QCheckBox * checkBox, int frameId);
	/*! Takes ownership; writers are offered in registration order. */
	void registerDocumentWriter(ReportDocumentWriter * writer);

	/*! The writer for an export: the one whose filter is the chosen filter, else the first one that
		lists the extension the filter names, else the first one that lists the file's suffix;
		null when none fits (the page is then written as PDF).
	*/
	ReportDocumentWriter * semanticDocumentWriter(const QString & nameFilter, const QString & filePath) const;
	/*! A file name without suffix gets the extension that the filter names, else the writer's
		default extension (else none).
	*/
	static QString adjustedExportFilePath(const QString & filePath, const QString & nameFilter,
										  const ReportDocumentWriter * writer);

signals:
	/*! Emitted with 0 after every completed print. */
	void progress(int value);
	/*! Switches a frame on or off (connected to onVisibilityChanged()). */
	void visibilityChanged(int frameType, bool visible);

public slots:
	/*! Lets the print preview regenerate its pages. */
	void updatePreview();
	/*! Prints the whole report onto the printer (does nothing while updates are off). Errors are
		logged.
	*/
	void printReport(QPrinter * printer);
	void checkBoxStateChanged(int state);
	void onVisibilityChanged(int frameType, bool visible);
	void onReportSettingsChanged();

protected:
	void showEvent(QShowEvent * event) override;
	/*! Return and Enter in a settings field end its editing only: they press no button (the
		first button, "Print ...", would be the dialog's default one).
	*/
	void keyPressEvent(QKeyEvent * event) override;

private slots:
	void on_pushButtonPrint_clicked();
	void on_pushButtonClose_clicked();
	void on_comboBoxZoomOptions_currentIndexChanged(int index);
	void on_checkBoxPageNumbers_toggled(bool checked);
	void on_pushButtonPageSetup_clicked();
	void on_pushButtonWritePdf_clicked();
	void on_fontComboBoxFont_currentFontChanged(const QFont & font);
	void on_comboBoxFontSize_currentIndexChanged(int index);
	void on_pushButtonExportPage_clicked();
	void on_pushButtonZoomIn_clicked();
	void on_pushButtonZoomOut_clicked();

private:
	/*! Prints onto the printer; a command of the user ('explicitCommand') also shows an error box
		when printing throws. False when nothing or not everything was printed.
	*/
	bool printReportTo(QPrinter * printer, bool explicitCommand);
	/*! Runs one printing step, logging (and for a user's command showing) an exception. */
	template <typename F>
	bool guardedPrint(F && print, bool explicitCommand);
	void setFontSizes(const QFont & font);
	void updateToolBoxWidth();

	Ui::ReportPreview *									m_ui;
	QPrintPreviewWidget *								m_preview;
	QPrinter *											m_printer;
	Report *											m_report;
	ReportData *										m_reportData;
	ReportSettingsBase *								m_settings;
	std::map<QCheckBox *, int>							m_checkBoxes;
	bool												m_updateEnabled;
	QString												m_secondText;
	QString												m_footerText;
	QString												m_headerText;
	QString												m_exportDirectory;
	std::vector<std::unique_ptr<ReportDocumentWriter>>	m_documentWriters;
};

} // namespace QtVela

#endif // QtVela_ReportPreviewH
