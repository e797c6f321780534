#ifndef Chl_BarSeriesContentModelH
#define Chl_BarSeriesContentModelH

#include <vector>

#include <KOR_UnitVector.h>

#include "Chl_AbstractBarSeriesModel.h"

namespace CHL {

/*! The bar-chart model that owns the data: the x position (or label) of each group and one
	unit vector of values per group.

	The values are kept in the unit of the left y axis, the x positions as given and, for
	drawing, converted into the x axis unit (on a date-time axis milliseconds since 1970 UTC,
	shifted by the axis's date-time zero). A unit change of an axis converts the data and the
	fixed range; a unit that the data cannot follow is refused. The right y axis is not used.
*/
class BarSeriesContentModel : public AbstractBarSeriesModel {
	Q_OBJECT
public:
	explicit BarSeriesContentModel(QObject * parent = nullptr);
	~BarSeriesContentModel() override;

	/*! Sets the data: one group per x position, every group holding as many values as the
		first. The x axis and the left y axis take the units of the data when they have none.
		Empty 'xValues', no groups or an empty first group clear the model (clear()). Throws KOR::Exception
		(nothing changed, nothing emitted) for units of another base unit than the axes', a
		number of groups that differs from the number of x positions, and a group whose length
		differs from the first's. The first call emits seriesAboutToBeInserted/seriesInserted,
		later ones seriesAboutToBeChanged/seriesChanged; the title is set last (role 1).
	*/
	void setValues(const KOR::UnitVector & xValues, const std::vector<KOR::UnitVector> & yValues, const QString & title);
	/*! As above with one label per group; the groups stand at 0, 1, ..., n - 1 and the x axis
		is not touched.
	*/
	void setValues(const QStringList & xLabels, const std::vector<KOR::UnitVector> & yValues, const QString & title);
	/*! Removes the data and brings the formatting back to its defaults (the labels stay).
		Emits modelAboutToBeReset and modelReset.
	*/
	void clear();

	/*! 1 with data, else 0. */
	int seriesCount() const override;
	/*! The number of values of the first group (0 without data). */
	int yValuesCount() const override;
	/*! The x positions as drawn (there must be data). */
	const double * xValues() const override;
	/*! The values of group 'groupIndex', in the left y axis unit. */
	const double * yValues(unsigned int groupIndex) const override;
	QStringList xLabels() const override;

	/*! Series 0 only (asserted). Role 0: the number of groups (unsigned int). */
	QVariant seriesData(int seriesIndex, int role) const override;
	/*! Series 0 only (asserted); role 0 is refused. */
	bool setSeriesData(const QVariant & value, int seriesIndex, int role) override;
	using AbstractBarSeriesModel::setSeriesData;

	/*! Role AxisEnabled: true for the x and left y axis, invalid (false) for the right one. */
	QVariant axisData(AxisPosition axis, int role) const override;
	/*! False for the right y axis. With data, a change of AxisUnitId, AxisDateTimeEnabled or
		AxisDateTimeZero converts the data of the axis and its fixed range, then emits
		axisChanged(axis, role); a unit that the data cannot follow (the undefined unit
		included) gives false, with nothing stored, converted or emitted.
	*/
	bool setAxisData(const QVariant & value, AxisPosition axis, int role) override;
	using AbstractBarSeriesModel::setAxisData;

	/*! As the bar model; with data, axis units read are applied as by setAxisData(), which
		converts the data or refuses them.
	*/
	void readXML(const TiXmlElement * element) override;

private:
	/*! Unit and offset of the drawn x positions. */
	struct XTarget {
		KOR::Unit	unit;
		double		offset = 0;
	};

	/*! The target of the drawn x positions by the x axis as it is now. */
	XTarget xTarget() const;
	/*! 'given' converted into 'target' (an undefined target keeps the numbers); throws the
		conversion's KOR::Exception.
	*/
	static KOR::UnitVector drawnValues(const KOR::UnitVector & given, const XTarget & target);
	/*! Checks the units and the shape of new data (at least one group, the first not empty)
		and gives the groups converted into the unit the left y axis will have, 'yUnit'; throws
		KOR::Exception.
	*/
	std::vector<KOR::UnitVector> checkedGroups(std::size_t positionCount, const std::vector<KOR::UnitVector> & yValues,
											   KOR::Unit & yUnit) const;
	/*! Stores new data (shape and units checked, 'groups' in 'yUnit'); 'xUnitToStore' becomes
		the x axis unit and 'labels' the labels unless null.
	*/
	void store(const KOR::UnitVector & xValues, const KOR::UnitVector & xDrawn, const KOR::Unit * xUnitToStore,
			   const KOR::Unit & yUnit, std::vector<KOR::UnitVector> & groups, const QString & title,
			   const QStringList * labels);
	/*! Keeps 'count' value looks: surplus ones dropped, new ones with the default look. */
	void resizeLooks(int count);
	/*! Converts the fixed range of 'axis' from 'from' into 'to' and stores it; a failing
		conversion leaves the range as it is.
	*/
	void convertRange(AxisPosition axis, const KOR::Unit & from, const KOR::Unit & to);

	/*! The x position of each group as given; 0, 1, ..., n - 1 without unit in the label form. */
	KOR::UnitVector					m_xValues;
	/*! The x positions as drawn. */
	KOR::UnitVector					m_xValuesConverted;
	/*! One vector per group, in the unit of the left y axis. */
	std::vector<KOR::UnitVector>	m_yValues;
	/*! One label per group (label form). */
	QStringList						m_xLabels;
};

} // namespace CHL

#endif // Chl_BarSeriesContentModelH
