/*
 * Turns wheel, key and header-click events into changes of font size, selection, clipboard text or
 * model data. Copying reads display texts through the plain model interface, while pasting and the
 * time unit menu first ask climateModel() for the concrete model and do nothing when it returns
 * null. A paste runs in two phases: the clipboard lines are parsed into local vectors, with a
 * return at the first error, and then a single call hands the finished block to the model. Time
 * values reach that call in seconds.
 */
#include "MTEOGUI_ZoomingTableView.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QFontMetrics>
#include <QHeaderView>
#include <QItemSelection>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QStringList>
#include <QWheelEvent>

#include <KOR_Time.h>
#include <KOR_Unit.h>
#include <KOR_UnitList.h>
#include <KOR_matrix.h>
#include <MTEO_ClimateDataLoader.h>

#include "MTEOGUI_ClimateDataTableModel.h"

namespace MTEOGUI {

namespace {

const int MIN_POINT_SIZE = 4;
const int MAX_POINT_SIZE = 100;
/*! Width sample of the date/time column, with room to spare. */
const char * const DATE_TIME_SAMPLE = "15.01.2007 15:00:00xx";

/*! A number in the default locale, else in the C form; false for anything else (also for
	infinite and not-a-number values, which climate data cannot hold).
*/
bool readNumber(const QString & text, double & value) {
	bool ok = false;
	// The default locale wins where both forms would fit: under a German locale "1.500" reads as
	// 1500 and "1,5" as 1.5. The C form is tried after a failure, and 'value' stays untouched when
	// false is returned.
	double v = QLocale().toDouble(text, &ok);
	if (!ok)
		v = QLocale::c().toDouble(text, &ok);
	if (!ok || !std::isfinite(v))
		return false;
	value = v;
	return true;
}

} // namespace


ZoomingTableView::ZoomingTableView(QWidget * parent) :
	QTableView(parent)
{
	QFont f = font();
	// A font given in pixels reports a point size of -1, so a point size is set here for
	// wheelEvent() to count from.
	f.setPointSize(9);
	setFont(f);
	connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &ZoomingTableView::onSectionClicked);
}


bool ZoomingTableView::hasNonCyclicData() const {
	return model() != nullptr && model()->columnCount() > 9;
}


void ZoomingTableView::onFontChanged() {
	QFont bold = font();
	bold.setWeight(QFont::Bold);
	const QFontMetrics metrics(bold);
	verticalHeader()->setDefaultSectionSize(verticalHeader()->minimumSectionSize());
	if (model() == nullptr)
		return;
	for (int c = 0; c < model()->columnCount(); ++c) {
		// The title of column 0 says nothing about the width of its date/time cells, so a sample
		// text is measured instead. The other columns become as wide as their titles in bold plus
		// 4 pixels; cell contents are not measured.
		const QString text = c == 0 ? QString::fromLatin1(DATE_TIME_SAMPLE)
									: model()->headerData(c, Qt::Horizontal).toString();
		setColumnWidth(c, metrics.boundingRect(text).width() + 4);
	}
}


void ZoomingTableView::onSectionClicked(int logicalIndex) {
	const ClimateDataTableModel * m = climateModel();
	if (logicalIndex != 0 || m == nullptr || m->timeAsDateTime())
		return;
	QMenu * menu = createTimeUnitMenu();
	// exec() blocks until the menu closes, and onTimeUnitChosen() runs inside it, so the menu and
	// its actions can be deleted right after.
	menu->exec(mapToGlobal(QPoint(0, 0)));
	delete menu;
}


QMenu * ZoomingTableView::createTimeUnitMenu() {
	QMenu * menu = new QMenu(this);
	std::vector<KOR::Unit> units;
	KOR::UnitList::instance().convertible_units(units, KOR::Unit("s"), true);
	for (const KOR::Unit & u : units) {
		QAction * a = menu->addAction(QString::fromStdString(u.name()));
		a->setData(u.id());
	}
	connect(menu, &QMenu::triggered, this, &ZoomingTableView::onTimeUnitChosen);
	return menu;
}


void ZoomingTableView::onTimeUnitChosen(QAction * action) {
	ClimateDataTableModel * m = climateModel();
	if (m == nullptr || action == nullptr)
		return;
	const KOR::Unit unit(action->data().toUInt());
	m->setTimeColumnType(false, QString::fromStdString(unit.name()));
}


void ZoomingTableView::wheelEvent(QWheelEvent * event) {
	if (!(event->modifiers() & Qt::ControlModifier)) {
		QTableView::wheelEvent(event);
		return;
	}
	QFont f = font();
	const int size = f.pointSize();
	const int newSize = event->angleDelta().y() < 0 ? std::max(MIN_POINT_SIZE, size - 1)
													 : std::min(MAX_POINT_SIZE, size + 1);
	if (newSize != size) {
		f.setPointSize(newSize);
		setFont(f);
		onFontChanged();
	}
	// Accepted even at the size limits, so that a wheel step with Ctrl does not also scroll a
	// parent widget.
	event->accept();
}


void ZoomingTableView::keyPressEvent(QKeyEvent * event) {
	if (event->matches(QKeySequence::Copy)) {
		copyToClipBoard(CM_ValuesOnly);
		return;
	}
	if (event->matches(QKeySequence::Paste)) {
		copyFromClipBoard();
		return;
	}
	const bool arrow = event->key() == Qt::Key_Left || event->key() == Qt::Key_Right
			|| event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
	const QModelIndex current = currentIndex();
	if (!arrow || !(event->modifiers() & Qt::ControlModifier) || model() == nullptr || !current.isValid()) {
		QTableView::keyPressEvent(event);
		return;
	}
	int row = current.row();
	int col = current.column();
	switch (event->key()) {
		case Qt::Key_Left:	col = 0; break;
		case Qt::Key_Right:	col = model()->columnCount() - 1; break;
		case Qt::Key_Up:	row = 0; break;
		default:			row = model()->rowCount() - 1; break;
	}
	if (row < 0 || col < 0) {
		QTableView::keyPressEvent(event);
		return;
	}
	const QModelIndex target = model()->index(row, col);
	if (!(event->modifiers() & Qt::ShiftModifier)) {
		setCurrentIndex(target);
		return;
	}
	// The new block is the bounding rectangle of the current cell, the target and the existing
	// selection, so it can grow but not shrink. In a table of 24 rows, Ctrl+Shift+Down from a
	// single cell in row 5 selects rows 5 to 23; Ctrl+Shift+Up afterwards gives rows 0 to 23,
	// because the old selection is still included.
	int top = std::min(current.row(), row);
	int bottom = std::max(current.row(), row);
	int left = std::min(current.column(), col);
	int right = std::max(current.column(), col);
	for (const QItemSelectionRange & r : selectionModel()->selection()) {
		top = std::min(top, r.top());
		bottom = std::max(bottom, r.bottom());
		left = std::min(left, r.left());
		right = std::max(right, r.right());
	}
	// NoUpdate moves the current cell without touching the selection; the next call then replaces
	// the selection by the full rectangle.
	selectionModel()->setCurrentIndex(target, QItemSelectionModel::NoUpdate);
	selectionModel()->select(QItemSelection(model()->index(top, left), model()->index(bottom, right)),
							 QItemSelectionModel::ClearAndSelect);
}


void ZoomingTableView::copyToClipBoard(CopyMode mode) {
	if (model() == nullptr || selectionModel() == nullptr)
		return;
	const QModelIndexList selected = selectionModel()->selectedIndexes();
	if (selected.isEmpty())
		return;
	// the view allows one contiguous block
	int top = selected.front().row(), bottom = top;
	int left = selected.front().column(), right = left;
	for (const QModelIndex & i : selected) {
		top = std::min(top, i.row());
		bottom = std::max(bottom, i.row());
		left = std::min(left, i.column());
		right = std::max(right, i.column());
	}
	const bool addDateTime = (mode & CM_WithDateTime) && !hasNonCyclicData();
	QString text;
	if (mode & CM_WithHeader) {
		if (mode == CM_WithHeaderAndDateTime && !hasNonCyclicData())
			text += QStringLiteral("Date/Time\t");
		QStringList titles;
		for (int c = left; c <= right; ++c)
			titles << model()->headerData(c, Qt::Horizontal).toString();
		text += titles.join(QLatin1Char('\t')) + QLatin1Char('\n');
	}
	// The stamp follows from the row index, one hour per row: row 0 gives 01.01.7000 01:00 and row
	// 23 gives 02.01.7000 00:00. A selection that starts further down therefore keeps the times of
	// its rows.
	const QDateTime start(QDate(7000, 1, 1), QTime(1, 0, 0));
	for (int r = top; r <= bottom; ++r) {
		if (addDateTime)
			text += start.addSecs(3600LL * r).toString(QStringLiteral("dd.MM.yyyy hh:mm")) + QLatin1Char('\t');
		QStringList cells;
		for (int c = left; c <= right; ++c)
			cells << model()->index(r, c).data(Qt::DisplayRole).toString();
		text += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
	}
	QApplication::clipboard()->setText(text);
}


void ZoomingTableView::copyFromClipBoard() {
	ClimateDataTableModel * m = climateModel();
	if (m == nullptr || selectionModel() == nullptr)
		return;
	const QModelIndexList selected = selectionModel()->selectedIndexes();
	if (selected.isEmpty())
		return;
	// selectedIndexes() is not sorted, so the top left cell of the selection has to be searched
	// for.
	int row = selected.front().row();
	int column = selected.front().column();
	for (const QModelIndex & i : selected) {
		row = std::min(row, i.row());
		column = std::min(column, i.column());
	}
	if (column == 0 && !(m->flags(m->index(row, 0)) & Qt::ItemIsEditable)) {
		showPasteError(tr("Cannot paste into disabled column. Please select editable column, first!"));
		return;
	}

	QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'));
	// Text that ends with a line feed, as copyToClipBoard() writes it, would otherwise count as
	// one row more: two lines with a line feed after both split into three parts, the last one
	// empty.
	if (!lines.isEmpty() && lines.back().isEmpty())
		lines.pop_back();

	const bool timeColumn = column == 0;
	std::vector<std::vector<double> > rows;
	std::vector<double> timeValues;
	int cellCount = -1;
	bool haveNumbers = false;
	bool haveStamps = false;
	int referenceYear = 0;
	for (int li = 0; li < lines.size(); ++li) {
		QString line = lines[li];
		if (line.endsWith(QLatin1Char('\r')))	// spreadsheets on Windows end lines with CR LF
			line.chop(1);
		const QStringList cells = line.split(QLatin1Char('\t'));
		const int rowNumber = li + 1;
		if (cellCount < 0)
			cellCount = static_cast<int>(cells.size());
		else if (cells.size() != cellCount) {
			showPasteError(tr("Row #%1 contains %2 colums, but previous row(s) contained %3.")
						   .arg(rowNumber).arg(cells.size()).arg(cellCount));
			return;
		}
		std::vector<double> values(static_cast<size_t>(cellCount), 0.0);
		int firstValue = 0;
		if (timeColumn) {
			const QString & cell = cells[0];
			double t = 0;
			// A cell is tried as a number first and as a stamp after that. The whole column has to
			// stay with one kind, because numbers are converted from the display unit later, while
			// stamps are turned into seconds here.
			if (readNumber(cell, t)) {
				if (haveStamps) {
					showPasteError(tr("Time value %1 in row #%2 is a value, but previous rows had a date/time stamp.")
								   .arg(cell).arg(rowNumber));
					return;
				}
				haveNumbers = true;
			}
			else {
				KOR::Time stamp = KOR::Time::fromDateTimeFormat(cell.toUtf8().toStdString());
				if (!stamp.isValid()) {
					showPasteError(tr("Time value %1 in row #%2 is neither a number nor a value date/time stamp "
									  "(expected format is 'dd.MM.yyyy hh:mm:ss').").arg(cell).arg(rowNumber));
					return;
				}
				// A year below 1000 counts from 2000, so 07 becomes 2007.
				if (stamp.m_year < 1000)
					stamp.m_year += 2000;
				if (haveNumbers) {
					showPasteError(tr("Time value %1 in row #%2 is a date/time stamp, but previous rows had a number value.")
								   .arg(cell).arg(rowNumber));
					return;
				}
				// The reference year is fixed at the first stamp, so the stamps of one paste share
				// the same zero point. A loader with start year 0, or no loader, gives 2007.
				if (!haveStamps) {
					const MTEO::ClimateDataLoader * loader = m->climateDataLoader();
					referenceYear = loader != nullptr && loader->m_startYear != 0 ? loader->m_startYear : 2007;
				}
				haveStamps = true;
				t = KOR::Time(referenceYear, 0).secondsUntil(stamp);
			}
			timeValues.push_back(t);
			firstValue = 1;
		}
		for (int c = firstValue; c < cellCount; ++c) {
			double v = 0;
			if (!readNumber(cells[c], v)) {
				if (c == 0)
					showPasteError(tr("Value %1 in column 1 of row #%2 is not a valid number.").arg(cells[c]).arg(rowNumber));
				else
					showPasteError(tr("Value %1 in column %2 of row #%3 is not a valid number.")
								   .arg(cells[c]).arg(c + 1).arg(rowNumber));
				return;
			}
			values[static_cast<size_t>(c)] = v;
		}
		rows.push_back(std::move(values));
	}

	if (timeColumn) {
		// Numbers are taken in the unit the model displays: with hours, 1.5 becomes 5400 seconds.
		// Stamps are in seconds already.
		if (haveNumbers) {
			const KOR::Unit seconds("s");
			for (double & t : timeValues)
				KOR::UnitList::instance().convert(m->timeUnit(), seconds, t);
		}
		for (size_t i = 0; i < rows.size(); ++i)
			rows[i][0] = timeValues[i];
	}

	KOR::matrix<double> block;
	// With an empty clipboard cellCount is still -1, which must not reach the unsigned conversion,
	// so the block stays empty. The matrix takes its column count first, and block[i] is one row.
	if (!rows.empty())
		block.resize(static_cast<unsigned int>(cellCount), static_cast<unsigned int>(rows.size()));
	for (unsigned int i = 0; i < rows.size(); ++i)
		block[i] = rows[i];
	m->copyFromMatrix(row, column, block);
}


void ZoomingTableView::showPasteError(const QString & message) {
	QMessageBox::critical(this, QString(), message, QMessageBox::Ok);
}


ClimateDataTableModel * ZoomingTableView::climateModel() const {
	return qobject_cast<ClimateDataTableModel *>(model());
}

} // namespace MTEOGUI
