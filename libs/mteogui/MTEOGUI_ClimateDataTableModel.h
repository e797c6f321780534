#ifndef MTEOGUI_ClimateDataTableModelH
#define MTEOGUI_ClimateDataTableModelH

#include <QAbstractTableModel>
#include <QList>
#include <QString>

#include <KOR_Unit.h>
#include <KOR_matrix.h>

namespace MTEO {
	class ClimateDataLoader;
}

namespace MTEOGUI {

/*! The hourly data of one climate data loader as an editable table: column 0 is the time,
	columns 1 to 9 the nine climate quantities in the loader's order and stored units.

	The model holds no data of its own: it reads and writes the loader's vectors directly and
	recomputes the loader's check bits after every change; these drive the header colours and
	tooltips. Missing values (-9999) show as "---" in light grey, implausible values in red.

	The time column shows date/time texts (default) or numbers in a time unit ("h" by default).
	Without time points (annual hourly data) it shows the hours 1 to 8760 and cannot be edited.

	The loader is not owned. Every value vector must be at least as long as the table has rows;
	copyFromMatrix() and removeRows() keep all vectors equally long. Rows or header sections
	beyond the data are answered with an invalid variant (and setData() with false).
*/
class ClimateDataTableModel : public QAbstractTableModel {
	Q_OBJECT
public:
	explicit ClimateDataTableModel(QObject * parent = nullptr);

	/*! Shows that loader (may be null); a model reset. */
	void setClimateDataLoader(MTEO::ClimateDataLoader * loader);
	/*! The loader shown, or null. */
	MTEO::ClimateDataLoader * climateDataLoader() const { return m_climateDataLoader; }

	/*! An empty model reset, for callers that changed the loader behind the model's back. */
	void update();

	/*! Shows the time as date/time text, or as numbers in the named time unit. An unknown unit
		name throws KOR::Exception before anything changes.
	*/
	void setTimeColumnType(bool asDateTime, const QString & unitName);
	/*! Whether the time column shows date/time texts. */
	bool timeAsDateTime() const { return m_timeAsDateTime; }
	/*! The unit of the numeric time column. */
	KOR::Unit timeUnit() const { return m_timeUnit; }

	/*! Writes a pasted block (one inner vector per pasted row) with its first cell at table
		row 'row' and column 'column' (a model reset). When the block includes the time column,
		its first cells are time points in seconds and the data set is extended (new cells
		-9999) or cut to end with the block's last row when that row lies at or beyond the
		current end; a block of values alone never adds rows. Cells outside the table are
		dropped.
	*/
	void copyFromMatrix(int row, int column, const KOR::matrix<double> & values);

	int rowCount(const QModelIndex & parent = QModelIndex()) const override;
	int columnCount(const QModelIndex & parent = QModelIndex()) const override;
	QVariant data(const QModelIndex & index, int role = Qt::DisplayRole) const override;
	bool setData(const QModelIndex & index, const QVariant & value, int role = Qt::EditRole) override;
	QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
	bool removeRows(int row, int count, const QModelIndex & parent = QModelIndex()) override;
	Qt::ItemFlags flags(const QModelIndex & index) const override;

private:
	/*! The year of the time texts: the loader's start year, 2007 when that is 0. */
	int referenceYear() const;
	/*! Whether the row lies within the value vectors. */
	bool rowInData(int row) const;

	MTEO::ClimateDataLoader *	m_climateDataLoader = nullptr;
	QList<QString>				m_headers;
	bool						m_timeAsDateTime = true;
	KOR::Unit					m_timeUnit;
};

} // namespace MTEOGUI

#endif // MTEOGUI_ClimateDataTableModelH
