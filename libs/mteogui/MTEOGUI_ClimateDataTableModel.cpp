/*
 * Shows the vectors of a climate data loader as a Qt table and writes cell edits, pasted blocks
 * and row removals straight back into them. Whether the loader has time points decides the mode:
 * without them the table is a fixed year of hours, with them their number sets the row count.
 * data() and setData() let rowInData() check the row before they touch a vector. After an edit or
 * a paste the loader recomputes its check bits, from which headerData() derives header colours and
 * tooltips.
 */
#include "MTEOGUI_ClimateDataTableModel.h"

#include <cmath>
#include <vector>

#include <QColor>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_Time.h>
#include <KOR_UnitList.h>
#include <MTEO_ClimateDataLoader.h>
#include <MTEO_Constants.h>

#include <QtVela_Locale.h>

namespace MTEOGUI {

namespace {

/*! Number of table columns: the time and the nine quantities. */
const int COLUMN_COUNT = 10;
/*! Rows of annual hourly data (no time points). */
const int HOURS_PER_YEAR = static_cast<int>(MTEO::ClimateDataLoader::HOURS_PER_YEAR);
/*! Year of the time texts when the loader has no start year. */
const int DEFAULT_YEAR = 2007;

const QColor RED(Qt::red);
const QColor LIGHT_GREY(224, 224, 224);
const QColor DARK_GREY(80, 80, 80);

/*! Plausible range of the table's quantity columns 1 to 9, inclusive; the rain bound is the
	table's own, wider than the loader's check.
*/
const double VALUE_MIN[MTEO::ClimateDataLoader::NUM_ClimateQuantity] = { -100, 0, 0, 0, 0, 0, 0, 0, 0 };
const double VALUE_MAX[MTEO::ClimateDataLoader::NUM_ClimateQuantity] = { 100, 100, 1500, 1500, 360, 120, 1500, 200000, 10000 };

// The marker is compared exactly, without a tolerance, so a value merely close to it counts as a
// normal number.
bool isMissing(double v) {
	return v == MTEO::DATA_NOT_VALID;
}

/*! Reads a number in the suite's number locale, a value that is no text with the variant's own
	conversion; false for text that is no finite number (a German "1.000", which may mean 1000 or
	1, among them: it is not taken as 1).
*/
bool readNumber(const QVariant & value, double & result) {
	bool ok = false;
	double v = QtVela::Locale().toDoubleWithFallback(value.toString(), &ok);
	// Only a variant that is no text, such as a double, gets this second attempt. QVariant
	// converts text by C locale rules and would turn the refused "1.000" into 1.
	if (!ok && value.metaType().id() != QMetaType::QString)
		v = value.toDouble(&ok);
	// Infinity and NaN are refused too. The caller's result stays untouched whenever false is
	// returned.
	if (!ok || !std::isfinite(v))
		return false;
	result = v;
	return true;
}

// The unit in which time points are stored; it is built on the first call and then shared by the
// conversions and the unit check.
const KOR::Unit & seconds() {
	static const KOR::Unit S("s");
	return S;
}

} // namespace


ClimateDataTableModel::ClimateDataTableModel(QObject * parent) :
	QAbstractTableModel(parent),
	m_timeUnit("h")
{
	// The order is fixed by the column numbers: entry 0 is the time, entry q + 1 belongs to
	// quantity q of the loader.
	m_headers
		<< tr("Date/Time")
		<< tr("Temperature [C]")
		<< tr("RelativeHumidity [%]")
		<< tr("DirectRadiationNormal [W/m2]")
		<< tr("DiffuseRadiationHorizontal [W/m2]")
		<< tr("WindDirection [Deg]")
		<< tr("WindVelocity [m/s]")
		<< tr("LongWaveCounterRadiation [W/m2]")
		<< tr("AirPressure [Pa]")
		<< tr("Rain [l/m2h]");
}


void ClimateDataTableModel::setClimateDataLoader(MTEO::ClimateDataLoader * loader) {
	beginResetModel();
	// Swapped inside the reset because the row count depends on the loader; views drop their old
	// indexes and ask again.
	m_climateDataLoader = loader;
	endResetModel();
}


void ClimateDataTableModel::update() {
	beginResetModel();
	endResetModel();
}


void ClimateDataTableModel::setTimeColumnType(bool asDateTime, const QString & unitName) {
	// A copy is changed first and reaches m_timeUnit only after the check. "h" passes because it
	// shares its base unit with "s", while a length unit throws. For date/time display unitName is
	// ignored and the earlier unit is kept.
	KOR::Unit unit = m_timeUnit;
	if (!asDateTime) {
		// looked up before the reset: an unknown name or a unit that is no time leaves all as is
		unit.set(unitName.toStdString());
		if (unit.base_id() != seconds().base_id())
			throw KOR::Exception(KOR::FormatString("Unit '%1' is no time unit.").arg(unitName.toStdString()),
								 "[ClimateDataTableModel::setTimeColumnType]");
	}
	beginResetModel();
	if (asDateTime) {
		m_headers[0] = tr("Date/Time");
	}
	else {
		m_headers[0] = tr("Time [%1]").arg(unitName);
		m_timeUnit = unit;
	}
	m_timeAsDateTime = asDateTime;
	endResetModel();
}


void ClimateDataTableModel::copyFromMatrix(int row, int column, const KOR::matrix<double> & values) {
	if (m_climateDataLoader == nullptr)
		return;
	MTEO::ClimateDataLoader & loader = *m_climateDataLoader;
	beginResetModel();
	// the time column of annual hourly data cannot be edited: such a block would cut the year
	const bool validTarget = row >= 0 && column >= 0 && column < COLUMN_COUNT
			&& !(column == 0 && loader.m_timePoints.empty());
	if (validTarget) {
		// All changes go to copies and reach the loader only through the swaps at the end, so the
		// loader never holds a half-pasted block.
		const unsigned int first = static_cast<unsigned int>(row);
		// working copies: [time points,] nine value vectors
		std::vector<std::vector<double> > work;
		if (column == 0)
			work.push_back(loader.m_timePoints);
		for (const std::vector<double> & v : loader.m_data)
			work.push_back(v);
		// Quantity q lies at work[q + 1] when the time vector was put in front, otherwise at
		// work[q].
		const unsigned int valueOffset = column == 0 ? 1 : 0;

		if (column == 0) {
			// With 100 time points, 10 rows pasted at row 95 give end = 105 and add five rows of
			// missing values. Pasted at row 80 they give end = 90, and the length stays as it is.
			const size_t end = first + values.rows();
			if (end >= loader.m_timePoints.size())
				for (std::vector<double> & v : work)
					v.resize(end, MTEO::DATA_NOT_VALID);
			// The index is always in range: either end is below the old length or the vectors were
			// just resized to it.
			if (values.cols() > 0)
				for (unsigned int i = 0; i < values.rows(); ++i)
					work[0][first + i] = values(i, 0);
		}

		if (values.rows() > 0 && values.cols() > 0) {
			// Without the time column the length stays fixed. With 8760 values, five rows pasted
			// at row 8758 fill rows 8758 and 8759, and the other three are dropped.
			const size_t length = work[0].size();
			for (unsigned int i = 0; i < values.rows() && first + i < length; ++i) {
				for (unsigned int l = 0; l < values.cols(); ++l) {
					// The time column was written above and is skipped here. Three columns pasted
					// at column 8 fill columns 8 and 9; the third would be column 10 and is
					// dropped.
					const int tableColumn = column + static_cast<int>(l);
					if (tableColumn < 1 || tableColumn >= COLUMN_COUNT)
						continue;
					std::vector<double> & target = work[valueOffset + static_cast<unsigned int>(tableColumn - 1)];
					if (first + i < target.size())
						target[first + i] = values(i, l);
				}
			}
		}

		if (column == 0)
			loader.m_timePoints.swap(work[0]);
		for (unsigned int q = 0; q < loader.m_data.size(); ++q)
			loader.m_data[q].swap(work[valueOffset + q]);
		// Runs after the swaps, so that the bits describe the new data, and before the reset ends,
		// so that views fetch headers that match it.
		loader.updateCheckBits();
	}
	// Also reached for a refused target, because each beginResetModel() needs its counterpart.
	endResetModel();
}


int ClimateDataTableModel::rowCount(const QModelIndex & parent) const {
	if (parent.isValid() || m_climateDataLoader == nullptr)
		return 0;
	if (m_climateDataLoader->m_timePoints.empty())
		return HOURS_PER_YEAR;
	return static_cast<int>(m_climateDataLoader->m_timePoints.size());
}


int ClimateDataTableModel::columnCount(const QModelIndex & parent) const {
	return parent.isValid() ? 0 : COLUMN_COUNT;
}


QVariant ClimateDataTableModel::data(const QModelIndex & index, int role) const {
	// The null check must stay ahead of rowInData(), which dereferences the loader.
	if (!index.isValid() || m_climateDataLoader == nullptr || !rowInData(index.row()))
		return QVariant();
	const MTEO::ClimateDataLoader & loader = *m_climateDataLoader;
	const int row = index.row();
	const std::vector<double> & timePoints = loader.m_timePoints;

	if (index.column() == 0) {
		switch (role) {
			case Qt::DisplayRole:
			case Qt::EditRole: {
				// An annual row stands for the end of its hour: row 0 is 3600 s, row 8759 is
				// 31536000 s.
				const double t = timePoints.empty() ? (row + 1) * 3600.0 : timePoints[static_cast<size_t>(row)];
				if (m_timeAsDateTime) {
					KOR::Time time(referenceYear(), t);
					time.adjustYear();
					return QString::fromStdString(time.toDateTimeFormat('.'));
				}
				if (timePoints.empty())
					return row + 1;
				// Time points are stored in seconds, so 5400 s shows as 1.5 in "h". setData()
				// reads the text with the same locale class and converts it back.
				double value = t;
				KOR::UnitList::instance().convert(seconds(), m_timeUnit, value);
				return QtVela::Locale().toString(value, 'g', QLocale::FloatingPointShortest);
			}
			case Qt::TextAlignmentRole:
				return m_timeAsDateTime ? int(Qt::AlignLeft | Qt::AlignVCenter) : int(Qt::AlignRight | Qt::AlignVCenter);
			case Qt::BackgroundRole:
				if (timePoints.empty())
					return LIGHT_GREY;
				return QVariant();
			case Qt::ForegroundRole:
				// Marks a time that lies before its predecessor: of 3600, 7200, 5400 only the
				// third turns red. Equal times are not marked.
				if (!timePoints.empty() && row > 0 && timePoints[static_cast<size_t>(row) - 1] > timePoints[static_cast<size_t>(row)])
					return RED;
				return QVariant();
			default:
				return QVariant();
		}
	}

	const unsigned int q = static_cast<unsigned int>(index.column() - 1);
	const double v = loader.m_data[q][static_cast<size_t>(row)];
	switch (role) {
		case Qt::DisplayRole:
			if (isMissing(v))
				return QStringLiteral("---");
			return QtVela::Locale().toString(v, 'f', 2);
		case Qt::EditRole:
			if (isMissing(v))
				return QStringLiteral("0");
			return QtVela::Locale().toString(v, 'g', 6);
		case Qt::TextAlignmentRole:
			return int(Qt::AlignRight | Qt::AlignCenter);
		case Qt::ForegroundRole:
			// Tested before the range, since -9999 lies below every minimum and would otherwise
			// show in red.
			if (isMissing(v))
				return LIGHT_GREY;
			if (v < VALUE_MIN[q] || v > VALUE_MAX[q])
				return RED;
			return QVariant();
		default:
			return QVariant();
	}
}


bool ClimateDataTableModel::setData(const QModelIndex & index, const QVariant & value, int role) {
	if (!index.isValid() || m_climateDataLoader == nullptr || !rowInData(index.row()))
		return false;
	MTEO::ClimateDataLoader & loader = *m_climateDataLoader;
	const size_t row = static_cast<size_t>(index.row());

	if (index.column() == 0) {
		if (loader.m_timePoints.empty())
			return false;
		double t = 0;
		if (m_timeAsDateTime) {
			const KOR::Time time = KOR::Time::fromDateTimeFormat(value.toString().toUtf8().toStdString());
			if (!time.isValid())
				return false;
			// The inverse of the date text in data(): midnight at the start of 2 January of the
			// reference year gives 86400 s.
			t = KOR::Time(referenceYear(), 0).secondsUntil(time);
		}
		else {
			if (!readNumber(value, t))
				return false;
			KOR::UnitList::instance().convert(m_timeUnit, seconds(), t);
		}
		loader.m_timePoints[row] = t;
		loader.updateCheckBits();
		return true;
	}

	if (role != Qt::EditRole)
		return false;
	double v = 0;
	if (!readNumber(value, v))
		return false;
	// Any finite number is accepted. A temperature of 150 is stored and then drawn red by data(),
	// not refused.
	loader.m_data[static_cast<size_t>(index.column() - 1)][row] = v;
	loader.updateCheckBits();
	// An empty role list means that all roles may have changed; text and colour both depend on the
	// value.
	emit dataChanged(index, index, QVector<int>());
	return true;
}


QVariant ClimateDataTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
	if (m_climateDataLoader == nullptr)
		return QVariant();
	if (orientation == Qt::Vertical) {
		if (role == Qt::DisplayRole)
			return QStringLiteral("%1").arg(section);
		return QVariant();
	}
	if (section < 0 || section >= m_headers.size())
		return QVariant();
	const MTEO::ClimateDataLoader & loader = *m_climateDataLoader;
	switch (role) {
		case Qt::DisplayRole:
			return m_headers[section];
		case Qt::ToolTipRole: {
			if (section == 0)
				return QVariant();
			const unsigned int q = static_cast<unsigned int>(section - 1);
			// Each quantity has a pair of zero-based rows: first for a missing value, second for
			// one out of range. A stored 11 is reported as row #12. If both bits are set, only the
			// out-of-range row is named.
			const int bits = loader.m_checkBits[q];
			if (bits == 0 || (bits & MTEO::ClimateDataLoader::CB_NO_DATA))
				return QVariant();
			if (bits & MTEO::ClimateDataLoader::CB_OUT_OF_RANGE)
				return tr("Invalid value found in row #%1").arg(loader.m_checkIndices[q].second + 1);
			if (bits & MTEO::ClimateDataLoader::CB_MISSING_VALUES)
				return tr("A value is missing in row #%1").arg(loader.m_checkIndices[q].first + 1);
			return QVariant();
		}
		case Qt::ForegroundRole: {
			if (section == 0)
				return loader.hasValidTimePoints() ? QVariant() : QVariant(RED);
			const int bits = loader.m_checkBits[static_cast<unsigned int>(section - 1)];
			if (bits == 0)
				return QVariant();
			// Tested first, so a quantity without data gets a grey header even if other bits are
			// set.
			if (bits & MTEO::ClimateDataLoader::CB_NO_DATA)
				return DARK_GREY;
			return RED;
		}
		default:
			return QVariant();
	}
}


bool ClimateDataTableModel::removeRows(int row, int count, const QModelIndex & parent) {
	if (m_climateDataLoader == nullptr || parent.isValid() || row < 0 || count <= 0)
		return false;
	MTEO::ClimateDataLoader & loader = *m_climateDataLoader;
	const size_t first = static_cast<size_t>(row);
	// One past the last row: removing 5 rows from row 10 gives 15, so each vector needs at least
	// 15 values. Qt expects the inclusive end, 14, below.
	const size_t last = first + static_cast<size_t>(count);
	// the whole range must exist in every vector: nothing is removed otherwise
	for (const std::vector<double> & v : loader.m_data)
		if (v.size() < last)
			return false;
	if (!loader.m_timePoints.empty() && loader.m_timePoints.size() < last)
		return false;
	beginRemoveRows(parent, row, row + count - 1);
	for (std::vector<double> & v : loader.m_data)
		v.erase(v.begin() + static_cast<std::ptrdiff_t>(first), v.begin() + static_cast<std::ptrdiff_t>(last));
	if (!loader.m_timePoints.empty())
		loader.m_timePoints.erase(loader.m_timePoints.begin() + static_cast<std::ptrdiff_t>(first),
								  loader.m_timePoints.begin() + static_cast<std::ptrdiff_t>(last));
	endRemoveRows();
	return true;
}


Qt::ItemFlags ClimateDataTableModel::flags(const QModelIndex & index) const {
	if (!index.isValid())
		return Qt::NoItemFlags;
	// Matches setData(), which refuses time edits when there are no time points.
	if (index.column() == 0 && (m_climateDataLoader == nullptr || m_climateDataLoader->m_timePoints.empty()))
		return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
	return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}


// Needs a loader; data() and setData() have ruled out null before they call it.
int ClimateDataTableModel::referenceYear() const {
	const int year = m_climateDataLoader->m_startYear;
	return year == 0 ? DEFAULT_YEAR : year;
}


bool ClimateDataTableModel::rowInData(int row) const {
	if (row < 0)
		return false;
	const size_t r = static_cast<size_t>(row);
	// The row must exist in all value vectors, not just in the one asked for, so a single short
	// vector hides the row in every column.
	for (const std::vector<double> & v : m_climateDataLoader->m_data)
		if (v.size() <= r)
			return false;
	const std::vector<double> & timePoints = m_climateDataLoader->m_timePoints;
	return timePoints.empty() ? row < HOURS_PER_YEAR : r < timePoints.size();
}

} // namespace MTEOGUI
