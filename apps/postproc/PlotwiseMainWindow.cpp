/*
 * Fills a list with the output files of one session or result directory and draws the chosen file
 * in three chart tabs. openSession() and openDirectory() set m_source and go through
 * showDirectories(), fillList() and restoreChoices(); choosing a row leads through
 * onCurrentItemChanged() to showCurrent(), which hands the file to the views. The views hold plain
 * pointers to files owned by m_directories, so they are emptied before directories are dropped.
 * Positions and time indexes are kept per file path and shared by the tabs. storeChoices() writes
 * them to the settings under a key made from m_source, so it has to run before m_source changes.
 */
#include "PlotwiseMainWindow.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QSettings>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabWidget>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <KOR_Exception.h>
#include <KOR_FileUtils.h>

#include <HYGRION_KeywordList.h>

#include <Chl_Chart.h>
#include <Chl_ExportDialog.h>

#include <QtVela_HelpPage.h>
#include <QtVela_InformationBox.h>
#include <QtVela_SettingsNumbers.h>
#include <QtVela_WindowGeometry.h>

#include "PlotwiseApplication.h"
#include "PlotwiseColorMapView.h"
#include "PlotwiseOutputFile.h"
#include "PlotwiseProfileView.h"
#include "PlotwiseResultDirectory.h"
#include "PlotwiseTimeSeriesView.h"

namespace {

/*! Item data: what a list entry stands for. */
const int ROLE_KIND = Qt::UserRole;
/*! Item data: the file path of a file entry, the mapper index of a mapper entry. */
const int ROLE_VALUE = Qt::UserRole + 1;

// Stored under ROLE_KIND in column 0 of the rows. DirectoryItem is 0, which toInt() also gives for
// a role without data, so a row that carries no kind cannot pass for a file or a mapper.
enum ItemKind {
	DirectoryItem,
	FileItem,
	MapperGroupItem,
	MapperItem
};

// Together these two names select the QSettings store for the window geometry, the internal files
// switch and the choices per source. With other names the choices stored so far would no longer be
// found.
const char * const ORGANIZATION = "KOR";
const char * const PROGRAM = "PlotwiseApp";
/*! The settings group of what the chart export remembers. */
const char * const EXPORT_SETTINGS = "ChartExport";

/*! A type of the header as the list shows it: the word and, for the tool tip, what it means
	with the file's keyword (the descriptions of the space and time types are those of the
	output definitions of Hygrion6).
*/
struct TypeTexts {
	// The word is already translated. An unknown type gives "?" here and an empty tool tip.
	QString	m_shown;
	QString	m_toolTip;
};

// 'shown' is the untranslated source text, marked with QT_TRANSLATE_NOOP where it is written and
// looked up here at run time, while 'meaning' arrives translated. The two-argument form of arg()
// replaces both markers in one pass, so a percent sign within the meaning is not taken for a
// marker.
TypeTexts typeTexts(const char * shown, const QString & meaning, const std::string & keyword) {
	return { QCoreApplication::translate("PlotwiseMainWindow", shown), QString("%1 (%2)").arg(meaning, QString::fromStdString(keyword)) };
}

/*! The description of the output definitions' enumeration 'category' at 'index', translated. */
QString outputTypeDescription(const char * category, int index) {
	// A category or index the keyword list rejects with an exception gives an empty description.
	// The list row is then still built, with only the keyword in its tool tip.
	try {
		return QCoreApplication::translate("KeywordListQt", HYGRION::KeywordList::Description(category, index));
	}
	catch (KOR::Exception &) {
		return QString();
	}
}

TypeTexts typeTexts(RESFILE::ResFile::type_t t) {
	// The keyword is asked for only below UNDEFINED_TYPE; other values take "?" without the call.
	// The switch below then shows "?" for a type it has no case for.
	const std::string keyword = t < RESFILE::ResFile::UNDEFINED_TYPE ? RESFILE::ResFile::type2string(t) : std::string("?");
	switch (t) {
		case RESFILE::ResFile::FIELD :
			return typeTexts(QT_TRANSLATE_NOOP("PlotwiseMainWindow", "Field"),
							 QCoreApplication::translate("PlotwiseMainWindow", "Values of elements"), keyword);
		case RESFILE::ResFile::FLUX :
			return typeTexts(QT_TRANSLATE_NOOP("PlotwiseMainWindow", "Flux"),
							 QCoreApplication::translate("PlotwiseMainWindow", "Values of sides between elements or at a boundary"),
							 keyword);
		case RESFILE::ResFile::REFERENCE :
			return typeTexts(QT_TRANSLATE_NOOP("PlotwiseMainWindow", "Reference"),
							 QCoreApplication::translate("PlotwiseMainWindow", "Values of reference quantities"), keyword);
		default :
			return { "?", QString() };
	}
}

/*! The words of the space and of the time treatments, by their index (0 to 2). */
const char * const SPACE_TYPE_WORDS[] = {
	QT_TRANSLATE_NOOP("PlotwiseMainWindow", "Single"),
	QT_TRANSLATE_NOOP("PlotwiseMainWindow", "Mean"),
	QT_TRANSLATE_NOOP("PlotwiseMainWindow", "Integral")
};
// These stay source texts and are translated in typeTexts(). Translating them here would happen at
// program start, before a translator can be installed. The order is that of the enumeration
// values, since the value itself is the index.
const char * const TIME_TYPE_WORDS[] = {
	QT_TRANSLATE_NOOP("PlotwiseMainWindow", "None"),
	QT_TRANSLATE_NOOP("PlotwiseMainWindow", "Mean"),
	QT_TRANSLATE_NOOP("PlotwiseMainWindow", "Integral")
};

/*! A space or time treatment 'index' ("?" beyond the three of the file format) with the words
	'words', the description of the output definitions' 'category' and the file's 'keyword'.
*/
TypeTexts treatmentTexts(int index, const char * const (&words)[3], const char * category, const std::string & keyword) {
	// Both ends are tested because the index comes from a cast enumeration value. The parameter
	// type accepts only arrays of exactly three words, so a longer or shorter word list does not
	// compile and the bound 2 stays right.
	if (index < 0 || index > 2)
		return { "?", QString() };
	return typeTexts(words[index], outputTypeDescription(category, index), keyword);
}

// The numeric value of the space type serves twice, as index into SPACE_TYPE_WORDS and as index
// into the category of the keyword list. Both must keep the order of spaceType_t, or word and tool
// tip would describe different treatments.
TypeTexts spaceTypeTexts(RESFILE::ResFile::spaceType_t t) {
	return treatmentTexts(static_cast<int>(t), SPACE_TYPE_WORDS, "OutputFile::space_type_t", RESFILE::ResFile::spaceType2string(t));
}

// Same scheme as for the space type, with its own word list because index 0 reads "None" here and
// "Single" there.
TypeTexts timeTypeTexts(RESFILE::ResFile::timeType_t t) {
	return treatmentTexts(static_cast<int>(t), TIME_TYPE_WORDS, "OutputFile::time_type_t", RESFILE::ResFile::timeType2string(t));
}

/*! Sets text and tool tip of the column. */
void setTypeTexts(QTreeWidgetItem * item, int column, const TypeTexts & texts) {
	item->setText(column, texts.m_shown);
	item->setToolTip(column, texts.m_toolTip);
}

/*! True when 'path' is 'folder' or lies below it (both absolute, cleaned). */
bool isInside(const QString & path, const QString & folder) {
	// Without this return an empty folder would become "/" in the prefix test below, and every
	// absolute path with a leading slash would count as inside it.
	if (folder.isEmpty())
		return false;
	const QString f = QDir::cleanPath(folder);
	const QString p = QDir::cleanPath(path);
	// The slash is added before comparing so that a sibling with the same beginning does not
	// match: "/data/out2/a.png" is not inside "/data/out", but "/data/out/a.png" is. A root folder
	// already ends in a slash and gets no second one.
	return p == f || p.startsWith(f.endsWith('/') ? f : f + "/");
}

/*! The path with links resolved as far as it exists (the rest appended). */
QString canonical(const QString & path) {
	// A file about to be exported usually does not exist yet, so its links cannot be resolved
	// directly. The loop climbs to the nearest existing folder and remembers the names passed.
	// With "/data/link" pointing to "/srv/res", "/data/link/new/a.png" leaves "new" and "a.png" in
	// 'rest' and comes back as "/srv/res/new/a.png".
	QFileInfo info(path);
	QStringList rest;
	// The tests for the root and for an empty name end the climb when no part of the path exists,
	// for instance on a missing drive. The path is then used as it stands, without resolved links.
	while (!info.exists() && !info.isRoot() && !info.fileName().isEmpty()) {
		rest.prepend(info.fileName());
		info = QFileInfo(info.absolutePath());
	}
	QString base = info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
	for (const QString & part : rest)
		base += "/" + part;
	return QDir::cleanPath(base);
}

} // namespace


// Builds the widgets first, then the actions, then the connections, and shows the empty state
// last. The slots use the actions and all three views, so none of them may be connected earlier.
// m_chosenTime starts as NaN, which showCurrent() reads as "no time chosen yet".
PlotwiseMainWindow::PlotwiseMainWindow(QWidget * parent) :
	QMainWindow(parent),
	m_chosenTime(std::numeric_limits<double>::quiet_NaN())
{
	setWindowTitle(tr("Plotwise - results of Hygrion"));

	m_message = new QLabel(this);
	m_message->setWordWrap(true);
	// Makes the text selectable with the mouse, so that a path or an error in it can be copied.
	m_message->setTextInteractionFlags(Qt::TextSelectableByMouse);
	m_message->setStyleSheet("QLabel { background: #fff4d0; border: 1px solid #d0a040; padding: 6px; }");

	m_list = new QTreeWidget(this);
	m_list->setColumnCount(NumColumns);
	// The labels stand in the order of the Column constants that fillList() writes to; a new
	// column needs its label at the matching place.
	m_list->setHeaderLabels({ tr("File"), tr("Quantity"), tr("Unit"), tr("Type"), tr("Space"), tr("Time"),
							  tr("Values"), tr("Chart"), tr("Remark") });
	m_list->setRootIsDecorated(true);
	// The view may then measure one row and use its height for the others, which speeds up long
	// lists. It relies on rows of one line, which is why notes are cut at their first line break
	// when they are put in the list.
	m_list->setUniformRowHeights(true);
	m_list->setAlternatingRowColors(true);
	m_list->header()->setStretchLastSection(true);

	m_position = new QComboBox(this);
	m_position->setMinimumContentsLength(30);
	// The width follows the minimum of 30 characters and not the longest caption, so a file with
	// long position captions does not widen the window.
	m_position->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);

	m_tabs = new QTabWidget(this);
	m_timeSeries = new PlotwiseTimeSeriesView(this);
	m_profile = new PlotwiseProfileView(this);
	m_colorMap = new PlotwiseColorMapView(this);
	// The tab order must be that of ChartTab: setChartTab() and chartTab() cast between tab index
	// and enumeration, and the stored setting "Tab" is this number as well.
	m_tabs->addTab(m_timeSeries, tr("Time series"));
	m_tabs->addTab(m_profile, tr("Profile"));
	m_tabs->addTab(m_colorMap, tr("Colour map"));

	QWidget * top = new QWidget(this);
	QVBoxLayout * topLayout = new QVBoxLayout(top);
	topLayout->setContentsMargins(0, 0, 0, 0);
	topLayout->addWidget(m_list, 1);
	QHBoxLayout * positionRow = new QHBoxLayout;
	QLabel * positionLabel = new QLabel(tr("Time series of the selected file at:"), top);
	positionLabel->setBuddy(m_position);
	positionRow->addWidget(positionLabel);
	positionRow->addWidget(m_position, 1);
	topLayout->addLayout(positionRow);

	QSplitter * splitter = new QSplitter(Qt::Vertical, this);
	splitter->setObjectName("chartSplitter");
	splitter->addWidget(top);
	splitter->addWidget(m_tabs);
	// Extra height is shared 2 to 3 between the list with its position row and the charts: of 100
	// additional pixels the charts get about 60.
	splitter->setStretchFactor(0, 2);
	splitter->setStretchFactor(1, 3);
	// the charts keep room for a chart with its controls however far the handle is dragged down
	m_tabs->setMinimumHeight(CHART_PANE_MIN_LINES * fontMetrics().height());
	splitter->setCollapsible(1, false);

	QWidget * central = new QWidget(this);
	QVBoxLayout * layout = new QVBoxLayout(central);
	layout->addWidget(m_message);
	layout->addWidget(splitter, 1);
	setCentralWidget(central);

	QMenu * fileMenu = menuBar()->addMenu(tr("&File"));
	QAction * open = fileMenu->addAction(tr("&Open session..."), this, &PlotwiseMainWindow::onOpenSession);
	open->setShortcut(QKeySequence::Open);
	fileMenu->addAction(tr("Open result &directory..."), this, &PlotwiseMainWindow::onOpenDirectory);
	m_reloadAction = fileMenu->addAction(tr("&Reload"), this, &PlotwiseMainWindow::reload);
	m_reloadAction->setShortcut(QKeySequence::Refresh);
	fileMenu->addSeparator();
	m_exportChartAction = fileMenu->addAction(tr("&Export chart (PNG, PDF, SVG)..."), this,
											  &PlotwiseMainWindow::exportChartWithDialog);
	m_exportChartAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
	m_exportCsvAction = fileMenu->addAction(tr("Export chart data as &CSV..."), this, &PlotwiseMainWindow::onExportCsv);
	fileMenu->addSeparator();
	QAction * quit = fileMenu->addAction(tr("&Quit"), this, &QWidget::close);
	quit->setShortcut(QKeySequence::Quit);
	QMenu * viewMenu = menuBar()->addMenu(tr("&View"));
	m_internalFilesAction = viewMenu->addAction(tr("Show the solver's &internal files"));
	m_internalFilesAction->setCheckable(true);
	// The stored state is set before toggled() is connected. The other way round, a stored "true"
	// would run setInternalFilesShown() here, which writes the setting back and refills the list
	// during construction.
	m_internalFilesAction->setChecked(QSettings(ORGANIZATION, PROGRAM).value("ShowInternalFiles", false).toBool());
	connect(m_internalFilesAction, &QAction::toggled, this, &PlotwiseMainWindow::setInternalFilesShown);
	QMenu * helpMenu = menuBar()->addMenu(tr("&Help"));
	QAction * help = helpMenu->addAction(tr("Plotwise &help"), this, &PlotwiseMainWindow::onHelp);
	help->setShortcut(QKeySequence::HelpContents);
	helpMenu->addAction(tr("&About"), this, &PlotwiseMainWindow::onAbout);

	// Connected after the tabs were added: the first addTab() already changes the current index,
	// and onTabChanged() would then reach updateActions() before the actions exist.
	connect(m_list, &QTreeWidget::currentItemChanged, this, &PlotwiseMainWindow::onCurrentItemChanged);
	connect(m_list, &QTreeWidget::itemChanged, this, &PlotwiseMainWindow::onItemChanged);
	connect(m_position, qOverload<int>(&QComboBox::currentIndexChanged), this, &PlotwiseMainWindow::onPositionChanged);
	connect(m_tabs, &QTabWidget::currentChanged, this, &PlotwiseMainWindow::onTabChanged);
	connect(m_profile, &PlotwiseProfileView::timeIndexChanged, this, &PlotwiseMainWindow::onTimeIndexChanged);
	connect(m_colorMap, &PlotwiseColorMapView::timeIndexChanged, this, &PlotwiseMainWindow::onTimeIndexChanged);
	connect(m_colorMap, &PlotwiseColorMapView::cellClicked, this, &PlotwiseMainWindow::onCellClicked);
	connect(m_profile, &PlotwiseProfileView::cellClicked, this, &PlotwiseMainWindow::onCellClicked);

	setMessage(tr("No session is open. Start the post-processing from Hygrion6, or open a session file (File > Open "
				  "session) or a result directory."));
	updatePositionBox();
	updateActions();

	const QSettings settings(ORGANIZATION, PROGRAM);
	// a stored geometry comes back only as far as it fits on the screen
	if (!QtVela::restoreGeometryOnScreen(this, settings.value("WindowGeometry").toByteArray())) {
		resize(QtVela::sizeWithinScreen(this, QSize(1400, 900)));
		QtVela::fitWindowIntoScreen(this);
	}
	// the frame of a window manager is known only once the window is shown
	QtVela::keepInScreenWhileShown(this);
	// every dialog of the program (file dialogs, the chart export, messages) within the screen
	// it opens on, its buttons on the screen
	QtVela::keepDialogsInScreen(this);
}


// Members are destroyed before the base class, and it is the base class that deletes the child
// widgets. The files in m_directories would therefore be gone while the views still point to them,
// so the views are emptied in the body, where both are alive.
PlotwiseMainWindow::~PlotwiseMainWindow() {
	// the charts look at the files: they go first
	m_timeSeries->setCurves({});
	m_profile->setFile(nullptr, 0);
	m_colorMap->setFile(nullptr, 0, std::string());
}


// One of the three places that store the choices, beside openSession() and openDirectory(). The
// window is fitted into the screen before saveGeometry(), so the geometry kept for the next start
// is the fitted one.
void PlotwiseMainWindow::closeEvent(QCloseEvent * event) {
	storeChoices();
	QSettings settings(ORGANIZATION, PROGRAM);
	QtVela::fitWindowIntoScreen(this);
	settings.setValue("WindowGeometry", saveGeometry());
	event->accept();
}


// An empty text hides the label, so the list and charts get its room.
void PlotwiseMainWindow::setMessage(const QString & text) {
	m_message->setText(text);
	m_message->setVisible(!text.isEmpty());
}


QString PlotwiseMainWindow::message() const {
	return m_message->text();
}


// The choices of the former source are stored first, while m_source, the list and the views still
// describe it. The session is read into a local object, so one that fails halfway does not get
// into m_session. On failure the window ends up empty, with the reason in the message, and the
// result is false.
bool PlotwiseMainWindow::openSession(const QString & fileName) {
	storeChoices();
	PlotwiseSession session;
	QString error;
	try {
		session.read(fileName);
	}
	catch (KOR::Exception & ex) {
		error = QString::fromStdString(ex.what());
	}
	// Emptied before the error branch, too: showDirectories() calls fillList(), which would
	// otherwise list the mappers of the former session and, with a source still set, replace the
	// message.
	m_session = PlotwiseSession();
	m_source.clear();
	if (!error.isEmpty()) {
		showDirectories({});
		setWindowTitle(tr("Plotwise - results of Hygrion"));
		setMessage(tr("The session file cannot be read, so no results are shown.\n%1").arg(error));
		return false;
	}
	// Session and source are in place before showDirectories(), because fillList() reads the
	// mappers from one and takes an empty other to mean that nothing is open. restoreChoices()
	// follows last, as it ticks and selects rows that must already exist.
	m_session = session;
	m_source = m_session.m_fileName;
	setWindowTitle(tr("Plotwise - %1").arg(QDir::toNativeSeparators(m_source)));
	showDirectories(m_session.m_directories);
	restoreChoices();
	return true;
}


// A directory is shown without a session: m_session stays empty, and reload() recognises this case
// by its empty file name. The path is made absolute, as it also forms the settings key and should
// be the same wherever the program was started.
bool PlotwiseMainWindow::openDirectory(const QString & path) {
	storeChoices();
	m_session = PlotwiseSession();
	m_source.clear();
	const QFileInfo info(path);
	if (!info.isDir()) {
		showDirectories({});
		setMessage(tr("'%1' is no directory.").arg(QDir::toNativeSeparators(path)));
		return false;
	}
	m_source = info.absoluteFilePath();
	setWindowTitle(tr("Plotwise - %1").arg(QDir::toNativeSeparators(m_source)));
	showDirectories({ { m_source, info.fileName(), QColor() } });
	restoreChoices();
	return true;
}


// Switches to another set of directories. The views and m_current are released before
// m_directories is cleared, since clearing destroys the files they point to. The remembered
// positions and time indexes belong to the former source and go as well; restoreChoices() brings
// back those of the new one.
void PlotwiseMainWindow::showDirectories(const std::vector<PlotwiseSession::ResultDirectory> & directories) {
	m_timeSeries->setCurves({});
	m_profile->setFile(nullptr, 0);
	m_colorMap->setFile(nullptr, 0, std::string());
	m_current = nullptr;
	m_positions.clear();
	m_timeIndexes.clear();
	m_chosenCellFolder.clear();
	{
		// Emptying the list here keeps fillList() from carrying ticks over from the former source.
		// The blocked signals keep the slots from reacting to rows that vanish.
		const QSignalBlocker block(m_list);
		m_list->clear();
	}
	m_directories.clear();
	for (const PlotwiseSession::ResultDirectory & d : directories) {
		m_directories.emplace_back(new PlotwiseResultDirectory(d.m_path, d.m_name, d.m_color));
		m_directories.back()->scan();
	}
	fillList();
	showCurrent(true);
}


// Lists the source again but, unlike showDirectories(), keeps the remembered positions and time
// indexes, the ticks and the open tab. The current file is noted by its path, because its pointer
// may not outlive the new scan.
void PlotwiseMainWindow::reload() {
	if (m_source.isEmpty())
		return;
	QString sessionError;
	if (!m_session.m_fileName.isEmpty()) {
		// the session file may have been edited: the directories follow it
		PlotwiseSession session;
		// A session that can no longer be read leaves m_session as it was, since the assignment
		// comes after the read. The directories known so far are then scanned again, and the error
		// is added to the message once fillList() has set its own.
		try {
			session.read(m_session.m_fileName);
			m_session = session;
		}
		catch (KOR::Exception & ex) {
			sessionError = tr("The session file cannot be read any more; its directories as read before are shown.\n%1")
				.arg(QString::fromStdString(ex.what()));
		}
	}
	// the charts let go of the files while they are listed again
	const QString current = m_current == nullptr ? QString() : m_current->m_path;
	m_timeSeries->setCurves({});
	m_profile->setFile(nullptr, 0);
	m_colorMap->setFile(nullptr, 0, std::string());
	m_current = nullptr;
	const std::vector<PlotwiseSession::ResultDirectory> directories = m_session.m_fileName.isEmpty()
		? std::vector<PlotwiseSession::ResultDirectory>{ { m_source, QFileInfo(m_source).fileName(), QColor() } }
		: m_session.m_directories;
	// directories that are still named keep their files
	std::vector<std::unique_ptr<PlotwiseResultDirectory> > kept;
	for (const PlotwiseSession::ResultDirectory & d : directories) {
		std::unique_ptr<PlotwiseResultDirectory> dir;
		for (std::unique_ptr<PlotwiseResultDirectory> & old : m_directories) {
			// A directory moved into 'kept' leaves a null pointer behind, hence the test of 'old'
			// before its path is compared. If a session names a path twice, the second entry finds
			// only that null pointer and gets an object of its own.
			if (old && old->m_path == d.m_path) {
				dir = std::move(old);
				break;
			}
		}
		if (!dir)
			dir.reset(new PlotwiseResultDirectory(d.m_path, d.m_name, d.m_color));
		dir->scan();
		kept.push_back(std::move(dir));
	}
	// After the swap 'kept' holds the former vector; directories no longer named are destroyed
	// with it when the function returns. By then the views and m_current point to files of the new
	// vector or to nothing.
	m_directories.swap(kept);
	fillList();
	if (!sessionError.isEmpty())
		setMessage(message().isEmpty() ? sessionError : message() + "\n" + sessionError);
	// The row is selected with signals blocked and m_current set by hand. Otherwise
	// onCurrentItemChanged() would call showCurrent(true), which could switch the tab, and the
	// call below would do the work a second time.
	if (QTreeWidgetItem * item = itemOf(current)) {
		const QSignalBlocker block(m_list);
		m_list->setCurrentItem(item);
		m_current = file(current);
	}
	showCurrent(false);
}


// The directories own the files, so the result is a borrowed pointer that must not be kept beyond
// a change of m_directories. Null when no directory has the path.
PlotwiseOutputFile * PlotwiseMainWindow::file(const QString & path) const {
	for (const std::unique_ptr<PlotwiseResultDirectory> & d : m_directories) {
		if (PlotwiseOutputFile * f = d->file(path))
			return f;
	}
	return nullptr;
}


// Finds listed rows only: an internal file that is hidden gives null here although file() still
// returns it. The kind is tested along with the path because mapper rows keep an index under the
// same role.
QTreeWidgetItem * PlotwiseMainWindow::itemOf(const QString & path) const {
	if (path.isEmpty())
		return nullptr;
	for (int t = 0; t < m_list->topLevelItemCount(); ++t) {
		QTreeWidgetItem * top = m_list->topLevelItem(t);
		for (int c = 0; c < top->childCount(); ++c) {
			QTreeWidgetItem * item = top->child(c);
			if (item->data(0, ROLE_KIND).toInt() == FileItem && item->data(0, ROLE_VALUE).toString() == path)
				return item;
		}
	}
	return nullptr;
}


// Rebuilds all rows from m_directories and m_session without scanning or loading anything. Ticks
// are collected by path from the old rows before these are cleared, and given back to files that
// are listed again and readable.
void PlotwiseMainWindow::fillList() {
	// the ticks survive a new listing
	QStringList checked;
	for (int t = 0; t < m_list->topLevelItemCount(); ++t) {
		QTreeWidgetItem * top = m_list->topLevelItem(t);
		for (int c = 0; c < top->childCount(); ++c) {
			if (top->child(c)->checkState(0) == Qt::Checked)
				checked << top->child(c)->data(0, ROLE_VALUE).toString();
		}
	}

	// Both guards hold while the rows are built: the blocked signals keep the list silent, and
	// m_filling makes onCurrentItemChanged() and onItemChanged() return at once. Without them,
	// setting a check state would redraw the time series for row after row.
	m_filling = true;
	const QSignalBlocker block(m_list);
	m_list->clear();
	QStringList messages;
	for (const std::unique_ptr<PlotwiseResultDirectory> & d : m_directories) {
		QTreeWidgetItem * top = new QTreeWidgetItem(m_list);
		top->setText(ColumnFile, d->m_name);
		top->setData(0, ROLE_KIND, DirectoryItem);
		top->setToolTip(ColumnFile, QDir::toNativeSeparators(d->m_outputFolder.isEmpty() ? d->m_path : d->m_outputFolder));
		// Enabled but not selectable, so a directory row can be folded and read but serves as a
		// heading.
		top->setFlags(Qt::ItemIsEnabled);
		if (d->m_color.isValid())
			top->setForeground(ColumnFile, d->m_color);
		QFont font = top->font(ColumnFile);
		font.setBold(true);
		top->setFont(ColumnFile, font);
		if (!d->m_note.isEmpty()) {
			top->setText(ColumnNote, d->m_note);
			top->setToolTip(ColumnNote, d->m_note);
			messages << d->m_note;
		}
		for (const std::unique_ptr<PlotwiseOutputFile> & fileEntry : d->m_files) {
			const PlotwiseOutputFile & f = *fileEntry;
			if (!internalFilesShown() && isInternalFile(f.m_name))
				continue;
			QTreeWidgetItem * item = new QTreeWidgetItem(top);
			item->setData(0, ROLE_KIND, FileItem);
			item->setData(0, ROLE_VALUE, f.m_path);
			item->setText(ColumnFile, f.m_name);
			item->setToolTip(ColumnFile, QDir::toNativeSeparators(f.m_path));
			// A file that could not be read has no header values to show. It also gets no check
			// box, which is what setFileChecked() and restoreChoices() test before they tick a
			// row.
			if (f.m_status != PlotwiseOutputFile::Unreadable) {
				item->setText(ColumnQuantity, f.shownQuantity());
				item->setToolTip(ColumnQuantity, f.m_quantityKeyword);
				item->setText(ColumnUnit, f.shownUnit());
				setTypeTexts(item, ColumnType, typeTexts(f.m_type));
				setTypeTexts(item, ColumnSpace, spaceTypeTexts(f.m_spaceType));
				setTypeTexts(item, ColumnTime, timeTypeTexts(f.m_timeType));
				item->setText(ColumnValues, QString::number(f.m_valueCount));
				item->setText(ColumnKind, f.kindText());
				item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
				item->setCheckState(0, checked.contains(f.m_path) ? Qt::Checked : Qt::Unchecked);
			}
			else {
				// listed with the reason, not drawn
				item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
				item->setForeground(ColumnFile, QColor("#a00000"));
				item->setForeground(ColumnNote, QColor("#a00000"));
			}
			// The row takes the first line of the note, the tool tip the details; a line break
			// would make the row higher than the others.
			item->setText(ColumnNote, f.m_note.section('\n', 0, 0));
			item->setToolTip(ColumnNote, f.m_details);
		}
		top->setExpanded(true);
	}

	if (!m_session.m_mappers.empty()) {
		QTreeWidgetItem * group = new QTreeWidgetItem(m_list);
		group->setText(ColumnFile, tr("Colour-map charts of the session"));
		group->setData(0, ROLE_KIND, MapperGroupItem);
		group->setFlags(Qt::ItemIsEnabled);
		QFont font = group->font(ColumnFile);
		font.setBold(true);
		group->setFont(ColumnFile, font);
		for (std::size_t m = 0; m < m_session.m_mappers.size(); ++m) {
			const PlotwiseSession::Mapper & mapper = m_session.m_mappers[m];
			QTreeWidgetItem * item = new QTreeWidgetItem(group);
			item->setData(0, ROLE_KIND, MapperItem);
			// The index refers to m_session.m_mappers as it is now. Whoever replaces the session
			// has to refill the list, as openSession() and reload() do, or a row would open
			// another mapper.
			item->setData(0, ROLE_VALUE, static_cast<int>(m));
			item->setText(ColumnKind, tr("Colour map"));
			item->setToolTip(ColumnFile, QDir::toNativeSeparators(mapper.m_outputFile));
			const PlotwiseOutputFile * f = file(mapper.m_outputFile);
			// the quantity as the file's entry names it; the session's keyword for a file not there
			const bool named = f != nullptr && f->m_status != PlotwiseOutputFile::Unreadable;
			item->setText(ColumnFile, named ? f->shownChartName(mapper.m_name) : mapper.m_name);
			item->setText(ColumnQuantity, named ? f->shownQuantity() : mapper.m_quantity);
			item->setToolTip(ColumnQuantity, mapper.m_quantity);
			if (f == nullptr)
				item->setText(ColumnNote, tr("The output file '%1' is not there.").arg(QFileInfo(mapper.m_outputFile).fileName()));
			else if (f->m_status == PlotwiseOutputFile::Unreadable)
				item->setText(ColumnNote, f->m_note.section('\n', 0, 0));
			item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
		}
		group->setExpanded(true);
	}
	// The remark column is left out, because as the last section it stretches over the remaining
	// width.
	for (int c = 0; c < ColumnNote; ++c)
		m_list->resizeColumnToContents(c);
	m_filling = false;

	// With nothing open the message is left alone: it is the start text or the error that the
	// caller sets. In the other cases the notes are joined, and an empty result hides the label.
	if (m_directories.empty() && m_source.isEmpty())
		return;
	if (m_directories.empty())
		messages << tr("The session names no result directory.");
	setMessage(messages.join("\n"));
	updateActions();
}


// Decided by the beginning of the name alone, with upper and lower case distinguished.
bool PlotwiseMainWindow::isInternalFile(const QString & fileName) {
	return fileName.startsWith("Internal_");
}


bool PlotwiseMainWindow::internalFilesShown() const {
	return m_internalFilesAction->isChecked();
}


// Called by the menu and usable from code. In the second case setChecked() would emit toggled()
// and enter this method again, hence the blocker. The files stay loaded, as only the rows are
// rebuilt, so m_current remains valid and is given up only if its row is no longer listed.
void PlotwiseMainWindow::setInternalFilesShown(bool shown) {
	{
		const QSignalBlocker block(m_internalFilesAction);
		m_internalFilesAction->setChecked(shown);
	}
	QSettings(ORGANIZATION, PROGRAM).setValue("ShowInternalFiles", shown);
	// the file shown stays when it is still listed
	const QString current = m_current == nullptr ? QString() : m_current->m_path;
	fillList();
	if (QTreeWidgetItem * item = itemOf(current)) {
		const QSignalBlocker block(m_list);
		m_list->setCurrentItem(item);
	}
	else if (m_current != nullptr) {
		m_current = nullptr;
		showCurrent(false);
	}
	// Ticks of rows that were taken out are gone, so the curves are gathered anew.
	updateTimeSeries();
}


// Leads from a chosen row to the charts. A mapper row goes to showMapper(); a directory row, a
// group row or no row at all gives a null file, which empties the charts. Choosing the file
// already shown does nothing and so leaves the open tab alone.
void PlotwiseMainWindow::onCurrentItemChanged(QTreeWidgetItem * current) {
	if (m_filling)
		return;
	if (current != nullptr && current->data(0, ROLE_KIND).toInt() == MapperItem) {
		showMapper(static_cast<unsigned int>(current->data(0, ROLE_VALUE).toInt()));
		return;
	}
	PlotwiseOutputFile * f = nullptr;
	if (current != nullptr && current->data(0, ROLE_KIND).toInt() == FileItem)
		f = file(current->data(0, ROLE_VALUE).toString());
	if (f == m_current)
		return;
	m_current = f;
	showCurrent(true);
}


// Column 0 carries the check box; changes of other columns, such as a remark written by
// showCurrent(), are passed over.
void PlotwiseMainWindow::onItemChanged(QTreeWidgetItem * item, int column) {
	if (m_filling || column != 0 || item->data(0, ROLE_KIND).toInt() != FileItem)
		return;
	// a tick adds the file to the time series, which is then shown
	m_timeSeriesStale = true;
	// If the tab changes, onTabChanged() already draws the curves and clears the flag. If the time
	// series tab was open, no signal comes and the flag is still set, so the test below draws
	// them. Either way the curves are read once.
	setChartTab(TimeSeriesTab);
	if (m_timeSeriesStale)
		updateTimeSeries();
}


// Goes through the list, so the charts follow by way of onCurrentItemChanged(). False when the
// path is empty or not listed.
bool PlotwiseMainWindow::selectFile(const QString & path) {
	QTreeWidgetItem * item = itemOf(path);
	if (item == nullptr)
		return false;
	m_list->setCurrentItem(item);
	return true;
}


// The tick works as if set by hand: a changed check state reaches onItemChanged(), which opens the
// time series tab. False for a file that is not listed or has no check box.
bool PlotwiseMainWindow::setFileChecked(const QString & path, bool checked) {
	QTreeWidgetItem * item = itemOf(path);
	if (item == nullptr || !(item->flags() & Qt::ItemIsUserCheckable))
		return false;
	item->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
	return true;
}


// Shows the output file of a mapper as colour map. An index out of range changes nothing; a file
// that is not there empties the map and still opens its tab, so that the chart of another file is
// not taken for it.
bool PlotwiseMainWindow::showMapper(unsigned int index) {
	if (index >= m_session.m_mappers.size())
		return false;
	const PlotwiseSession::Mapper & mapper = m_session.m_mappers[index];
	PlotwiseOutputFile * f = file(mapper.m_outputFile);
	if (f == nullptr) {
		m_colorMap->setFile(nullptr, 0, std::string());
		setChartTab(ColorMapTab);
		return false;
	}
	m_current = f;
	// The tab is opened before showCurrent(), so that updateTimeSeries() finds the time series
	// hidden and only marks it as stale instead of reading the file for it.
	setChartTab(ColorMapTab);
	showCurrent(false);
	return true;
}


void PlotwiseMainWindow::setChartTab(ChartTab tab) {
	m_tabs->setCurrentIndex(static_cast<int>(tab));
}


PlotwiseMainWindow::ChartTab PlotwiseMainWindow::chartTab() const {
	return static_cast<ChartTab>(m_tabs->currentIndex());
}


CHL::Chart * PlotwiseMainWindow::currentChart() const {
	switch (chartTab()) {
		case ProfileTab :	return m_profile->chart();
		case ColorMapTab :	return m_colorMap->chart();
		default :			return m_timeSeries->chart();
	}
}


// Brings the view of the open tab to the time index remembered for the current file. Only the
// visible view is set; the other one follows from onTabChanged() when it is opened. A view that
// has the index already is left alone, which also keeps the way from onTimeIndexChanged() through
// here from setting the sender again.
void PlotwiseMainWindow::syncTimeIndexes() {
	if (m_current == nullptr || m_timeIndexes.count(m_current->m_path) == 0)
		return;
	const unsigned int index = m_timeIndexes[m_current->m_path];
	if (chartTab() == ProfileTab && m_profile->file() == m_current && m_profile->timeIndex() != index)
		m_profile->setTimeIndex(index);
	if (chartTab() == ColorMapTab && m_colorMap->file() == m_current && m_colorMap->timeIndex() != index)
		m_colorMap->setTimeIndex(index);
}


// The delayed drawing comes before updateActions(), because the export actions depend on the
// curves that were drawn.
void PlotwiseMainWindow::onTabChanged(int) {
	syncTimeIndexes();
	if (m_timeSeriesStale && chartTab() == TimeSeriesTab)
		updateTimeSeries();
	updateActions();
}


// Hands m_current to all views, or empties them when it is null. Before that it settles the time
// index, the chart model and the position, in part from what was chosen in another file of the
// same folder. 'chooseTab' opens the tab that suits the kind of file; callers that want to keep
// the open tab pass false.
void PlotwiseMainWindow::showCurrent(bool chooseTab) {
	PlotwiseOutputFile * f = m_current;
	// The status is tested again after loading, since loadData() can find out that a file with a
	// readable header has unreadable data. The row then gets the reason.
	if (f != nullptr && f->m_status != PlotwiseOutputFile::Unreadable)
		f->loadData();
	if (f != nullptr && f->m_status == PlotwiseOutputFile::Unreadable) {
		// the list says why; so does the chart
		if (QTreeWidgetItem * item = itemOf(f->m_path)) {
			item->setText(ColumnNote, f->m_note.section('\n', 0, 0));
			item->setToolTip(ColumnNote, f->m_details);
		}
	}
	unsigned int timeIndex = f == nullptr ? 0 : (m_timeIndexes.count(f->m_path) > 0 ? m_timeIndexes[f->m_path] : 0);
	// the time chosen in another file of the same folder: the time point nearest to it
	if (f != nullptr && f->dataLoaded() && !std::isnan(m_chosenTime)
		&& QFileInfo(f->m_path).absolutePath() == m_chosenTimeFolder && !f->timePoints().empty())
	{
		// lower_bound() gives the first time not before the chosen one; the nearest is that or its
		// predecessor, and the earlier one wins a tie. With 0, 3600 and 7200 s and 5000 s chosen,
		// 'after' is 2; 1400 s back is less than 2200 s ahead, so index 1 is taken. For 9000 s
		// 'after' is 3, past the end, and index 2 is taken.
		const std::vector<double> & times = f->timePoints();
		const std::size_t after = static_cast<std::size_t>(std::lower_bound(times.begin(), times.end(), m_chosenTime)
														   - times.begin());
		std::size_t nearest = std::min(after, times.size() - 1);
		if (after > 0 && (after == times.size() || m_chosenTime - times[after - 1] <= times[after] - m_chosenTime))
			nearest = after - 1;
		timeIndex = static_cast<unsigned int>(nearest);
	}
	std::string chartModel;
	if (f != nullptr) {
		for (const PlotwiseSession::Mapper & m : m_session.m_mappers) {
			if (m.m_outputFile == f->m_path) {
				chartModel = m.m_chartModel;
				break;
			}
		}
	}
	// the cell chosen in another file of the same folder, where this file has it
	if (f != nullptr && !m_chosenCellFolder.isEmpty() && QFileInfo(f->m_path).absolutePath() == m_chosenCellFolder
		&& (f->m_type == RESFILE::ResFile::FLUX) == m_chosenCellIsSide)
	{
		// Cells are matched by number and not by position, as two files can hold different
		// selections of cells. Sides and elements are kept apart by the test above, so the number
		// of a side is looked up only in flux files. Without a match the file keeps its own
		// remembered position.
		for (std::size_t p = 0; p < f->m_positions.size(); ++p) {
			if (f->m_positions[p].m_number == m_chosenCell) {
				m_positions[f->m_path] = static_cast<unsigned int>(p);
				break;
			}
		}
	}
	const bool profile = f != nullptr && f->m_kind == PlotwiseOutputFile::Profile;
	const bool field = f != nullptr && (f->m_kind == PlotwiseOutputFile::Field2D || f->m_kind == PlotwiseOutputFile::Field3D);
	const bool field2D = f != nullptr && f->m_kind == PlotwiseOutputFile::Field2D;
	const int position = f == nullptr ? -1 : static_cast<int>(m_positions.count(f->m_path) > 0 ? m_positions[f->m_path] : 0);
	// a 2D field has its profiles through the cell chosen
	if (field2D)
		m_profile->setLine(m_profile->line(), static_cast<unsigned int>(position));
	// A 2D field goes to both views, a 3D field to the colour map alone and a profile to the
	// profile view alone. A view that does not suit the file gets null and position -1 and so
	// drops what it showed before.
	m_profile->setFile(profile || field2D ? f : nullptr, timeIndex);
	m_profile->setMarkedPosition(profile || field2D ? position : -1);
	m_colorMap->setFile(field ? f : nullptr, timeIndex, chartModel);
	m_colorMap->setMarkedPosition(field ? position : -1);
	if (f != nullptr && chooseTab && f->m_status != PlotwiseOutputFile::Unreadable)
		setChartTab(profile ? ProfileTab : (field ? ColorMapTab : TimeSeriesTab));
	// Comes after the cell chosen elsewhere was written to m_positions, from which the box takes
	// its index. The actions come last because they ask the views what they show.
	updatePositionBox();
	updateTimeSeries();
	updateActions();
}


void PlotwiseMainWindow::updatePositionBox() {
	// Adding entries to an empty box selects the first one. Without the blocker
	// onPositionChanged() would then store 0 as the chosen position and overwrite the remembered
	// one.
	const QSignalBlocker block(m_position);
	m_position->clear();
	PlotwiseOutputFile * f = m_current;
	if (f == nullptr || f->m_status == PlotwiseOutputFile::Unreadable || f->m_valueCount == 0) {
		m_position->setEnabled(false);
		return;
	}
	QStringList captions;
	captions.reserve(static_cast<int>(f->m_valueCount));
	for (unsigned int p = 0; p < f->m_valueCount; ++p)
		captions << f->shownPositionCaption(p);
	m_position->addItems(captions);
	const unsigned int position = m_positions.count(f->m_path) > 0 ? m_positions[f->m_path] : 0;
	// A remembered position can lie beyond the end if the file now holds fewer values: 12 in a
	// file of 5 values selects index 4. The subtraction cannot wrap, as a count of 0 has returned
	// above.
	m_position->setCurrentIndex(static_cast<int>(std::min(position, f->m_valueCount - 1)));
	m_position->setEnabled(f->m_valueCount > 1);
}


void PlotwiseMainWindow::setPosition(unsigned int position) {
	m_position->setCurrentIndex(static_cast<int>(position));
}


// The one place where a chosen position takes effect, whether it comes from the box, from
// setPosition() or from a click in a chart. The cell number is noted with its folder, so that
// showCurrent() can find the same cell in a neighbouring file.
void PlotwiseMainWindow::onPositionChanged(int index) {
	if (m_current == nullptr || index < 0)
		return;
	m_positions[m_current->m_path] = static_cast<unsigned int>(index);
	if (static_cast<std::size_t>(index) < m_current->m_positions.size()) {
		m_chosenCell = m_current->m_positions[static_cast<std::size_t>(index)].m_number;
		m_chosenCellIsSide = m_current->m_type == RESFILE::ResFile::FLUX;
		m_chosenCellFolder = QFileInfo(m_current->m_path).absolutePath();
	}
	// The views are touched only if they show the current file; after a mapper with a missing
	// file, for example, the colour map is empty while m_current still stands.
	if (m_colorMap->file() == m_current)
		m_colorMap->setMarkedPosition(index);
	if (m_profile->file() == m_current && m_current->m_kind == PlotwiseOutputFile::Field2D)
		m_profile->setLine(m_profile->line(), static_cast<unsigned int>(index));
	if (m_profile->file() == m_current)
		m_profile->setMarkedPosition(index);
	updateTimeSeries();
}


// Clicks are passed over when neither view shows the current file or when the position is outside
// its values. A combo box sends no signal when it is set to the index it has, so that case calls
// onPositionChanged() directly; a click on the cell selected by default is thus also noted as
// chosen.
void PlotwiseMainWindow::onCellClicked(unsigned int position) {
	if (m_current == nullptr || (m_colorMap->file() != m_current && m_profile->file() != m_current)
		|| position >= m_current->m_valueCount)
	{
		return;
	}
	// the position box follows, and with it the time series and the profile
	if (static_cast<int>(position) == m_position->currentIndex())
		onPositionChanged(static_cast<int>(position));
	else
		m_position->setCurrentIndex(static_cast<int>(position));
}


// The index is remembered for this file, the time itself for its folder. Files with other output
// steps have other indexes for the same moment, so showCurrent() searches them by time. An index
// beyond the time points leaves the chosen time as it was.
void PlotwiseMainWindow::onTimeIndexChanged(unsigned int index) {
	if (m_current == nullptr)
		return;
	m_timeIndexes[m_current->m_path] = index;
	// the profile and the colour map of one file show one time (the other one when it is shown)
	syncTimeIndexes();
	if (index < m_current->timePoints().size()) {
		m_chosenTime = m_current->timePoints()[index];
		m_chosenTimeFolder = QFileInfo(m_current->m_path).absolutePath();
	}
}


// Gathers one curve for each ticked file at its remembered position, or position 0 without one. If
// nothing is ticked, the current file stands in. While another tab is open the call only sets
// m_timeSeriesStale, and onTabChanged() catches up.
void PlotwiseMainWindow::updateTimeSeries() {
	// a time series of a long profile is read in a pass over the file: only for the chart shown
	if (chartTab() != TimeSeriesTab) {
		m_timeSeriesStale = true;
		return;
	}
	m_timeSeriesStale = false;
	std::vector<PlotwiseTimeSeriesView::Curve> curves;
	for (int t = 0; t < m_list->topLevelItemCount(); ++t) {
		QTreeWidgetItem * top = m_list->topLevelItem(t);
		for (int c = 0; c < top->childCount(); ++c) {
			QTreeWidgetItem * item = top->child(c);
			if (item->data(0, ROLE_KIND).toInt() != FileItem || item->checkState(0) != Qt::Checked)
				continue;
			PlotwiseOutputFile * f = file(item->data(0, ROLE_VALUE).toString());
			if (f == nullptr)
				continue;
			PlotwiseTimeSeriesView::Curve curve;
			curve.m_file = f;
			curve.m_position = m_positions.count(f->m_path) > 0 ? m_positions[f->m_path] : 0;
			curves.push_back(curve);
		}
	}
	// nothing ticked: the file selected
	if (curves.empty() && m_current != nullptr && m_current->m_status != PlotwiseOutputFile::Unreadable) {
		PlotwiseTimeSeriesView::Curve curve;
		curve.m_file = m_current;
		curve.m_position = m_positions.count(m_current->m_path) > 0 ? m_positions[m_current->m_path] : 0;
		curves.push_back(curve);
	}
	// Drawing can read data for the first time and thereby turn a file unreadable. The status is
	// therefore looked at once more after this call, and the reason is written to the row.
	m_timeSeries->setCurves(curves);
	// a file found unreadable while drawing shows why in the list
	for (const PlotwiseTimeSeriesView::Curve & c : curves) {
		if (c.m_file->m_status != PlotwiseOutputFile::Unreadable)
			continue;
		if (QTreeWidgetItem * item = itemOf(c.m_file->m_path)) {
			const QSignalBlocker block(m_list);
			item->setText(ColumnNote, c.m_file->m_note.section('\n', 0, 0));
			item->setToolTip(ColumnNote, c.m_file->m_details);
		}
	}
}


// Reloading needs an open source, exporting needs data in the visible chart. It has to be called
// after the views were changed, as it asks them for their present state.
void PlotwiseMainWindow::updateActions() {
	m_reloadAction->setEnabled(!m_source.isEmpty());
	bool data = false;
	switch (chartTab()) {
		case ProfileTab :	data = m_profile->file() != nullptr; break;
		case ColorMapTab :	data = m_colorMap->file() != nullptr; break;
		default :			data = !m_timeSeries->drawnCurves().empty(); break;
	}
	m_exportChartAction->setEnabled(data);
	m_exportCsvAction->setEnabled(data);
}


// Both sides are resolved with canonical(), so a target reached through a link is recognised too.
// The output folder is tested separately, because it need not lie below the directory's path.
bool PlotwiseMainWindow::insideResultDirectory(const QString & path) const {
	const QString target = canonical(QFileInfo(path).absoluteFilePath());
	for (const std::unique_ptr<PlotwiseResultDirectory> & d : m_directories) {
		if (isInside(target, canonical(d->m_path)))
			return true;
		if (!d->m_outputFolder.isEmpty() && isInside(target, canonical(d->m_outputFolder)))
			return true;
	}
	return false;
}


// Exports at the size on screen, or 1200 x 800 for a chart that has no size yet. PDF and SVG sizes
// are converted from pixels at 96 per inch to millimetres: 960 pixels become 960 * 25.4 / 96 = 254
// mm. Bitmaps keep the pixels.
bool PlotwiseMainWindow::exportChart(const QString & fileName, QString & error) {
	const CHL::Chart * chart = currentChart();
	const QSize size = chart->size().isEmpty() ? QSize(1200, 800) : chart->size();
	const QString suffix = QFileInfo(fileName).suffix().toLower();
	if (suffix == "pdf" || suffix == "svg")
		return exportChart(fileName, qRound(size.width() * 25.4 / 96), qRound(size.height() * 25.4 / 96), error);
	return exportChart(fileName, size.width(), size.height(), error);
}


// Tests ending, target folder and size before the exporter is created, so a refused export writes
// nothing and 'error' holds the reason. Width and height are pixels for bitmaps and millimetres
// for PDF and SVG, as the overload above passes them.
bool PlotwiseMainWindow::exportChart(const QString & fileName, int width, int height, QString & error) {
	const QString suffix = QFileInfo(fileName).suffix().toLower();
	const bool bitmap = suffix == "png" || suffix == "jpg" || suffix == "bmp";
	if (!bitmap && suffix != "pdf" && suffix != "svg") {
		error = tr("Charts are exported as PNG, JPG, BMP, PDF or SVG files (name ending in .png, .jpg, .bmp, .pdf "
				   "or .svg).");
		return false;
	}
	if (insideResultDirectory(fileName)) {
		error = tr("Nothing is written into a result directory: the solver clears it before its next run. Choose "
				   "another folder.");
		return false;
	}
	// the export widgets would say this in a message box of their own
	const QFileInfo folder(QFileInfo(fileName).absolutePath());
	if (!folder.isDir() || !folder.isWritable()) {
		error = tr("The file '%1' cannot be written: the folder '%2' does not exist or cannot be written.")
			.arg(QDir::toNativeSeparators(fileName), QDir::toNativeSeparators(folder.absoluteFilePath()));
		return false;
	}
	if (width < 1 || height < 1) {
		error = tr("The size of the picture must be positive.");
		return false;
	}
	CHL::ExportDialog exporter(this);
	bool written = false;
	try {
		// in the current directory's form: the exporter reads the name relative to it
		written = exporter.exportChart(currentChart(), QFileInfo(fileName).absoluteFilePath().toUtf8().toStdString(),
									   width, height);
	}
	catch (KOR::Exception & ex) {
		error = QString::fromStdString(ex.what());
		return false;
	}
	if (!written) {
		error = tr("The file '%1' cannot be written.").arg(QDir::toNativeSeparators(fileName));
		return false;
	}
	return true;
}


void PlotwiseMainWindow::exportChartWithDialog() {
	CHL::ExportDialog dialog(this);
	// The check returns the reason for refusing a name, or an empty text to accept it. It applies
	// the same rule as exportChart(), at the time the name is chosen in the dialog.
	dialog.setFileCheck([this](const QString & name) {
		return insideResultDirectory(name) ? tr("Nothing is written into a result directory: the solver clears it "
												"before its next run. Choose another folder.")
										   : QString();
	});
	// the first export goes beside the session, not into the folder the program was started in
	if (CHL::ExportDialog::lastExportDirectory().isEmpty()) {
		QString folder = m_exportFolder;
		if (folder.isEmpty())
			folder = m_session.m_fileName.isEmpty() ? QDir::homePath() : QFileInfo(m_session.m_fileName).absolutePath();
		CHL::ExportDialog::setLastExportDirectory(folder);
	}
	// the sizes used last, also in an earlier run of the program
	dialog.setRemembering(true);
	QSettings settings(ORGANIZATION, PROGRAM);
	// The settings are read only while the dialog's shared memory is not valid yet, so sizes used
	// in this run are not replaced by stored ones. They are written back only after an export that
	// reports success.
	if (!CHL::ExportDialog::memory().m_valid)
		CHL::ExportDialog::readMemory(settings, EXPORT_SETTINGS);
	if (dialog.exportChart(currentChart()))
		CHL::ExportDialog::writeMemory(settings, EXPORT_SETTINGS);
}


// Writes the data of the visible chart. The text is built completely before the file is touched,
// so an exception or an empty chart leaves an existing file of that name as it is.
bool PlotwiseMainWindow::exportData(const QString & fileName, QString & error) {
	if (insideResultDirectory(fileName)) {
		error = tr("Nothing is written into a result directory: the solver clears it before its next run. Choose "
				   "another folder.");
		return false;
	}
	std::string text;
	try {
		switch (chartTab()) {
			case ProfileTab :	text = m_profile->csvText(); break;
			case ColorMapTab :	text = m_colorMap->csvText(); break;
			default :			text = m_timeSeries->csvText(); break;
		}
	}
	catch (std::exception & ex) {
		error = QString::fromStdString(ex.what());
		return false;
	}
	if (text.empty()) {
		error = tr("The chart shows no data.");
		return false;
	}
	std::string reason;
	if (!KOR::write_named_file_atomically(QFile::encodeName(fileName).toStdString(), text, &reason)) {
		error = tr("The file '%1' cannot be written: %2").arg(QDir::toNativeSeparators(fileName),
															  QString::fromStdString(reason));
		return false;
	}
	return true;
}


// Asks for the target name; an empty result means the dialog was cancelled. It starts in the
// folder of the last data export, else beside the session, else in the home directory. The
// proposal drops only the last suffix: "a.b.out" with suffix "csv" is proposed as "a.b.csv". The
// folder chosen is remembered for later exports.
QString PlotwiseMainWindow::exportFileName(const QString & caption, const QString & filter, const QString & suffix) {
	QString folder = m_exportFolder;
	if (folder.isEmpty())
		folder = m_session.m_fileName.isEmpty() ? QDir::homePath() : QFileInfo(m_session.m_fileName).absolutePath();
	QString base = m_current == nullptr ? QString("chart") : QFileInfo(m_current->m_name).completeBaseName();
	QString name = QFileDialog::getSaveFileName(this, caption, folder + "/" + base + "." + suffix, filter);
	if (name.isEmpty())
		return name;
	if (QFileInfo(name).suffix().isEmpty())
		name += "." + suffix;
	m_exportFolder = QFileInfo(name).absolutePath();
	return name;
}


// A cancelled dialog ends it without a message; a failed export shows the reason from
// exportData().
void PlotwiseMainWindow::exportDataWithDialog(const QString & caption, const QString & filter, const QString & suffix) {
	const QString name = exportFileName(caption, filter, suffix);
	if (name.isEmpty())
		return;
	QString error;
	if (!exportData(name, error))
		QMessageBox::critical(this, caption, error);
}


void PlotwiseMainWindow::onExportCsv() {
	exportDataWithDialog(tr("Export chart data as CSV"), tr("CSV files (*.csv)"), "csv");
}


void PlotwiseMainWindow::onOpenSession() {
	const QString folder = m_session.m_fileName.isEmpty() ? QDir::currentPath() : QFileInfo(m_session.m_fileName).absolutePath();
	const QString name = QFileDialog::getOpenFileName(this, tr("Open session"), folder,
													  tr("Plotwise session files (*.t4);;All files (*)"));
	if (!name.isEmpty())
		openSession(name);
}


void PlotwiseMainWindow::onOpenDirectory() {
	const QString name = QFileDialog::getExistingDirectory(this, tr("Open result directory"), QDir::currentPath());
	if (!name.isEmpty())
		openDirectory(name);
}


// A missing page is reported in a box and gives false, before the desktop is asked to open
// anything.
bool PlotwiseMainWindow::openHelp() {
	const QString page = PlotwiseApplication::helpPagePath(PlotwiseApplication::installedLanguage());
	if (!QFileInfo(page).isFile()) {
		QtVela::showInformationBox(this, tr("Plotwise help"),
								   tr("The help page '%1' is not installed.").arg(QDir::toNativeSeparators(page)));
		return false;
	}
	// the desktop's opener is started and watched, as for every help page of the suite
	return QtVela::openHelpPage(this, QUrl::fromLocalFile(page));
}


void PlotwiseMainWindow::onHelp() {
	openHelp();
}


void PlotwiseMainWindow::onAbout() {
	// it only informs: the window behind it keeps working
	QtVela::showInformationBox(this, tr("About Plotwise"),
							   tr("Plotwise shows the results of Hygrion simulations: values over time, profiles and "
								  "colour maps of the output files in a result directory. It only reads them."));
}


// QSettings takes a slash in a key as the start of a subgroup, so a path cannot serve as a group
// name as it is. Its SHA-1 in hexadecimal always has 40 plain characters and is the same for the
// same source.
QString PlotwiseMainWindow::settingsGroup() const {
	const QByteArray key = QCryptographicHash::hash(m_source.toUtf8(), QCryptographicHash::Sha1).toHex();
	return "Sessions/" + QString::fromLatin1(key);
}


// Does nothing without a source. The full path is stored beside the choices, so that
// restoreChoices() can check that the group belongs to this source.
void PlotwiseMainWindow::storeChoices() const {
	if (m_source.isEmpty())
		return;
	QSettings settings(ORGANIZATION, PROGRAM);
	settings.beginGroup(settingsGroup());
	settings.setValue("Source", m_source);
	settings.setValue("CurrentFile", m_current == nullptr ? QString() : m_current->m_path);
	QStringList checked;
	// The ticks are read from the rows, which are the only place that holds them; the list must
	// not be cleared before this point.
	for (int t = 0; t < m_list->topLevelItemCount(); ++t) {
		QTreeWidgetItem * top = m_list->topLevelItem(t);
		for (int c = 0; c < top->childCount(); ++c) {
			if (top->child(c)->data(0, ROLE_KIND).toInt() == FileItem && top->child(c)->checkState(0) == Qt::Checked)
				checked << top->child(c)->data(0, ROLE_VALUE).toString();
		}
	}
	settings.setValue("CheckedFiles", checked);
	QVariantMap positions;
	for (const std::pair<const QString, unsigned int> & p : m_positions)
		positions[p.first] = p.second;
	settings.setValue("Positions", positions);
	QVariantMap times;
	for (const std::pair<const QString, unsigned int> & p : m_timeIndexes)
		times[p.first] = p.second;
	settings.setValue("TimeIndexes", times);
	settings.setValue("Tab", static_cast<int>(chartTab()));
	settings.setValue("TimeAxis", static_cast<int>(m_timeSeries->timeAxis()));
	settings.setValue("Extremes", m_profile->extremesVisible());
	settings.endGroup();
}


// Expects the list to be filled for m_source. Positions and time indexes come first, because
// selecting the file further down runs showCurrent(), which reads them.
void PlotwiseMainWindow::restoreChoices() {
	QSettings settings(ORGANIZATION, PROGRAM);
	settings.beginGroup(settingsGroup());
	// A source opened for the first time has no stored entry, so the value is empty, differs from
	// m_source and the defaults stay.
	if (settings.value("Source").toString() != m_source)
		return;
	const QVariantMap positions = settings.value("Positions").toMap();
	for (QVariantMap::const_iterator it = positions.begin(); it != positions.end(); ++it)
		m_positions[it.key()] = it.value().toUInt();
	const QVariantMap times = settings.value("TimeIndexes").toMap();
	for (QVariantMap::const_iterator it = times.begin(); it != times.end(); ++it)
		m_timeIndexes[it.key()] = it.value().toUInt();
	// The number is tested against the range of the enumeration before the cast, as the settings
	// may hold any value. The tab is treated the same way below.
	const int axis = QtVela::settingInt(settings, "TimeAxis", 0);
	if (axis >= PlotwiseTimeSeriesView::DateAxis && axis <= PlotwiseTimeSeriesView::YearsAxis)
		m_timeSeries->setTimeAxis(static_cast<PlotwiseTimeSeriesView::TimeAxis>(axis));
	m_profile->setExtremesVisible(settings.value("Extremes", false).toBool());
	{
		// The ticks are set silently, or each one would open the time series tab and read all
		// curves again. The curves are drawn once afterwards, through selectFile() or the direct
		// call to updateTimeSeries().
		m_filling = true;
		const QSignalBlocker block(m_list);
		for (const QString & path : settings.value("CheckedFiles").toStringList()) {
			QTreeWidgetItem * item = itemOf(path);
			if (item != nullptr && (item->flags() & Qt::ItemIsUserCheckable))
				item->setCheckState(0, Qt::Checked);
		}
		m_filling = false;
	}
	const QString current = settings.value("CurrentFile").toString();
	// If the stored file is gone or none was stored, no selection signal comes and showCurrent()
	// does not run, so the ticked curves have to be drawn from here.
	if (!selectFile(current))
		updateTimeSeries();
	// Comes last, because selecting the file opens the tab that suits its kind; the stored tab
	// then replaces that choice.
	const int tab = QtVela::settingInt(settings, "Tab", 0);
	if (tab >= TimeSeriesTab && tab <= ColorMapTab)
		setChartTab(static_cast<ChartTab>(tab));
}
