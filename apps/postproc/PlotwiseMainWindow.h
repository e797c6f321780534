#ifndef PlotwiseMainWindowH
#define PlotwiseMainWindowH

#include <map>
#include <memory>
#include <vector>

#include <QMainWindow>
#include <QString>

#include "PlotwiseSession.h"

class QAction;
class QComboBox;
class QLabel;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace CHL {
class Chart;
}

class PlotwiseColorMapView;
class PlotwiseOutputFile;
class PlotwiseProfileView;
class PlotwiseResultDirectory;
class PlotwiseTimeSeriesView;

/*! The window of the post-processing program: the output files of the result directories that
	a session names (and the colour-map charts it prepares) in a list, and the charts of the
	chosen files below it: values over time, a profile at one time, a field as a colour map.

	The window only reads: it changes no project and no output file, and writes nothing into a
	result directory (exports into one are refused: the solver clears it before its next run).
	What the user chose (files, positions, time, chart) is kept per session in the settings of
	the program, never in the session file.
*/
class PlotwiseMainWindow : public QMainWindow {
	Q_OBJECT
public:
	/*! The charts, as the tabs show them. */
	enum ChartTab {
		TimeSeriesTab,
		ProfileTab,
		ColorMapTab
	};

	/*! The columns of the file list. */
	enum Column {
		ColumnFile,
		ColumnQuantity,
		ColumnUnit,
		ColumnType,
		ColumnSpace,
		ColumnTime,
		ColumnValues,
		ColumnKind,
		ColumnNote,
		NumColumns
	};

	/*! The height of the chart pane at least, in lines of text: the splitter above it cannot
		push it below that, nor collapse it.
	*/
	static constexpr int CHART_PANE_MIN_LINES = 22;

	explicit PlotwiseMainWindow(QWidget * parent = nullptr);
	~PlotwiseMainWindow() override;

	/*! Shows the results the session file names; true when the session file was read (the
		message above the charts says what is missing). The choices of the session shown before
		are stored first.
	*/
	bool openSession(const QString & fileName);
	/*! Shows one result directory without session file; false (with a message) when it is no
		directory.
	*/
	bool openDirectory(const QString & path);
	/*! Reads the list and the files shown again: new files are listed, rows appended since the
		last look are drawn.
	*/
	void reload();

	/*! Makes the file 'path' (absolute) the current one; false when it is not listed. */
	bool selectFile(const QString & path);
	/*! Ticks or clears the file 'path' for the time series; false when it is not listed. */
	bool setFileChecked(const QString & path, bool checked);
	/*! Sets the value position of the current file's time series. */
	void setPosition(unsigned int position);
	/*! Shows the prepared colour-map chart 'index' of the session; false when there is none or
		its file is not listed.
	*/
	bool showMapper(unsigned int index);
	void setChartTab(ChartTab tab);
	ChartTab chartTab() const;

	/*! The file the charts show, null for none. */
	PlotwiseOutputFile * currentFile() const { return m_current; }
	/*! The listed file with the absolute path 'path'; null when it is not listed. */
	PlotwiseOutputFile * file(const QString & path) const;

	/*! Writes the chart of the current tab as a picture in the size it is shown: PNG, JPG or
		BMP (its pixels) for a name ending in ".png", ".jpg" or ".bmp", PDF or SVG (its size in
		millimetres at 96 dpi) for ".pdf" or ".svg". False with the reason in 'error' for
		another ending, a place inside a result directory and a folder that cannot be written.
	*/
	bool exportChart(const QString & fileName, QString & error);
	/*! The same in a chosen size: 'width' x 'height' pixels for a bitmap, millimetres for PDF
		and SVG.
	*/
	bool exportChart(const QString & fileName, int width, int height, QString & error);
	/*! The export dialog of the chart library on the chart of the current tab: bitmap or
		vector graphics, size and resolution chosen there; a file inside a result directory is
		refused there. Modal.
	*/
	void exportChartWithDialog();
	/*! Writes the data of the current chart as CSV (comma separated, numbers in classic
		notation, a header of quantities and units), all or nothing; false with the reason in
		'error' (no data, a place inside a result directory, a failed write).
	*/
	bool exportData(const QString & fileName, QString & error);
	/*! True when 'path' lies inside one of the result directories shown. */
	bool insideResultDirectory(const QString & path) const;

	/*! Lists the files the solver writes for its own assessments ("Internal_*") too; they are
		left out by default. The choice is kept in the program's settings.
	*/
	void setInternalFilesShown(bool shown);
	bool internalFilesShown() const;
	/*! True for a file the solver writes for its own assessments. */
	static bool isInternalFile(const QString & fileName);

	/*! The message above the charts; empty when none is shown. */
	QString message() const;
	/*! Shows 'text' above the charts (none when empty). */
	void showMessage(const QString & text) { setMessage(text); }

	const PlotwiseSession &				session() const { return m_session; }
	QTreeWidget *						fileList() const { return m_list; }
	QComboBox *							positionBox() const { return m_position; }
	PlotwiseTimeSeriesView *			timeSeriesView() const { return m_timeSeries; }
	PlotwiseProfileView *				profileView() const { return m_profile; }
	PlotwiseColorMapView *				colorMapView() const { return m_colorMap; }
	/*! The chart of the current tab. */
	CHL::Chart *						currentChart() const;

	/*! Stores the choices of the session shown in the program's settings. */
	void storeChoices() const;

	/*! Opens the program's help page in the language of its texts (Help menu, F1) as every
		help page of the suite opens (QtVela::openHelpPage()): the desktop's opener is started
		and watched, and when it fails, or no program can show the page, a box over the window
		says where the page is. False when the page is not installed (a box names it) or the box
		was shown at once; true when the page was handed on. The boxes leave the window working.
	*/
	bool openHelp();

protected:
	void closeEvent(QCloseEvent * event) override;

private Q_SLOTS:
	void onOpenSession();
	void onOpenDirectory();
	void onExportCsv();
	void onHelp();
	void onAbout();
	void onCurrentItemChanged(QTreeWidgetItem * current);
	void onItemChanged(QTreeWidgetItem * item, int column);
	void onPositionChanged(int index);
	void onTabChanged(int index);
	void onTimeIndexChanged(unsigned int index);
	/*! A cell of the colour map or of the profile was clicked: its time series, and the profile through it. */
	void onCellClicked(unsigned int position);


private:
	/*! Replaces the directories shown and lists them. */
	void showDirectories(const std::vector<PlotwiseSession::ResultDirectory> & directories);
	/*! Fills the list from the directories and the mappers, keeping ticks and the current file. */
	void fillList();
	/*! The item of the file 'path'; null when none. */
	QTreeWidgetItem * itemOf(const QString & path) const;
	/*! Shows the current file in the charts. */
	void showCurrent(bool chooseTab);
	/*! Draws the time series of the ticked files (or of the current file when none is ticked)
		while its tab is shown; otherwise it is drawn when the tab is shown next.
	*/
	void updateTimeSeries();
	/*! The profile or colour map shown moves to the time chosen last for the current file. */
	void syncTimeIndexes();
	/*! Fills the position box for the current file. */
	void updatePositionBox();
	void setMessage(const QString & text);
	/*! The key of the settings group of the session shown. */
	QString settingsGroup() const;
	/*! Applies the choices stored for the session shown. */
	void restoreChoices();
	/*! A file name chosen by the user for an export, with the filter; empty after Cancel. */
	QString exportFileName(const QString & caption, const QString & filter, const QString & suffix);
	/*! Asks for the file and writes the data of the current chart; one message box on failure. */
	void exportDataWithDialog(const QString & caption, const QString & filter, const QString & suffix);
	void updateActions();

	PlotwiseSession						m_session;
	std::vector<std::unique_ptr<PlotwiseResultDirectory> >	m_directories;
	/*! The source shown: the session file, or the result directory opened without one. */
	QString								m_source;
	QLabel *							m_message;
	QTreeWidget *						m_list;
	QComboBox *							m_position;
	QTabWidget *						m_tabs;
	PlotwiseTimeSeriesView *			m_timeSeries;
	PlotwiseProfileView *				m_profile;
	PlotwiseColorMapView *				m_colorMap;
	QAction *							m_reloadAction;
	QAction *							m_exportChartAction;
	QAction *							m_exportCsvAction;
	QAction *							m_internalFilesAction;
	PlotwiseOutputFile *				m_current = nullptr;
	/*! The value position of the time series of each file, by path. */
	std::map<QString, unsigned int>		m_positions;
	/*! The time point shown of each file, by path. */
	std::map<QString, unsigned int>		m_timeIndexes;
	/*! The time (s) chosen last with a slider, and the folder of the file it was chosen in:
		another file of that folder opens at the same time (its nearest time point).
	*/
	double								m_chosenTime;
	QString								m_chosenTimeFolder;
	/*! The element (or side) chosen last, with a click or the position box, and the folder of
		the file it was chosen in: another file of that folder that has it opens with it.
	*/
	unsigned int						m_chosenCell = 0;
	bool								m_chosenCellIsSide = false;
	QString								m_chosenCellFolder;
	/*! The folder of the last export; empty before. */
	QString								m_exportFolder;
	/*! True while the list is filled (its signals change nothing then). */
	bool								m_filling = false;
	/*! True when the time series shows other curves than the list asks for. */
	bool								m_timeSeriesStale = false;
};

#endif // PlotwiseMainWindowH
