#ifndef HyrMaterialChartTableWidgetSupportH
#define HyrMaterialChartTableWidgetSupportH

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include <QString>

#include <KOR_LinearSpline.h>
#include <KOR_UnitVector.h>

#include "HyrMaterialChartTableWidget.h"

class QLabel;
class QSpinBox;
class QTableWidget;
class QToolButton;

namespace MM {
	class Material;
}

namespace QtVela {
	class Locale;
	class ValidatingLineEdit;
}

/*! The widgets and values of one of the two tables of the function section editor, so that the
	table operations are written once for both tables.
*/
struct HyrMaterialChartTableWidget::TableParts {
	QTableWidget *					table;
	QSpinBox *						rowCount;
	QLabel *						rowsCaption;
	QToolButton *					insertRow;
	QToolButton *					removeRow;
	QToolButton *					copyFrom;
	QToolButton *					copyTo;
	/*! The widget holding table, inputs and tools. */
	QWidget *						container;
	KOR::UnitVector *				x;
	KOR::UnitVector *				y;
	const QString *					xHeader;
	const QString *					yHeader;
	QLabel *						labels[3];
	QtVela::ValidatingLineEdit *	inputs[3];
};

/*! Helpers of the function section editor HyrMaterialChartTableWidget. */
namespace HyrMaterialChartTable {

/*! The material tables a section writes: table 2 only for the moisture retention section;
	null for sections that write nothing.
*/
struct SectionTarget {
	KOR::LinearSpline *	table1 = nullptr;
	KOR::LinearSpline *	table2 = nullptr;
};

/*! The tables section 'type' writes into the material (direction u). */
SectionTarget sectionTarget(MM::Material & material, HyrMaterialChartTableWidget::MaterialFunctionType type);

/*! Removes what the section's "Clean up" removes before the section's own table is written
	again: the rest of its function group, or the competing function. The unfrozen-water table
	mwu(T) is kept when the moisture storage group is cleared: it belongs to another section.
*/
void clearSectionGroup(MM::Material & material, HyrMaterialChartTableWidget::MaterialFunctionType type);

/*! Stores the values as the material table; empty values clear the table. */
void writeTable(KOR::LinearSpline & table, const KOR::UnitVector & x, const KOR::UnitVector & y);

/*! True when every value is greater than the one before (NaN never is); true for fewer than
	two values.
*/
bool strictlyIncreasing(const std::vector<double> & values);

/*! Replaces the values of x and y by the points (units stay). */
void setPoints(KOR::UnitVector & x, KOR::UnitVector & y, std::initializer_list<std::pair<double, double> > points);

/*! Fills a reference curve with the points and the units of the section's value vectors. */
void setReference(KOR::UnitVector & xRef, KOR::UnitVector & yRef, const std::vector<double> & xs,
				  const std::vector<double> & ys, const KOR::UnitVector & xvals, const KOR::UnitVector & yvals);

/*! The relative humidity at a log10 capillary pressure (Kelvin relation at 293.15 K). */
double rhFrompC(double pC);

/*! 121 points of the retention curve of the prepared material, pC = k/10 for k = 1 to 121:
	x the pC (or with 'rhAsX' the relative humidity at it), theta the water content. False,
	with both emptied, when the storage fails.
*/
bool retentionReference(const MM::Material * prepared, KOR::UnitVector & x, KOR::UnitVector & theta, bool rhAsX);

/*! y := f(x) for every x; false (y emptied) when f throws. */
bool sample(const std::function<double(double)> & f, const std::vector<double> & x, std::vector<double> & y);

/*! y := log10(f(x)) for every x; false (y emptied) when f throws or a value is not above 0. */
bool sampleLog10(const std::function<double(double)> & f, const std::vector<double> & x, std::vector<double> & y);

/*! The standard vapour permeability of the dry material, DV_AIR / (MEW R_VAPOR T_REF_23), at
	least 1e-20 s.
*/
double standardVaporPermeability(double mew);

/*! A table value as the tables and the clipboard show it: 6 significant digits in the locale. */
QString valueText(const QtVela::Locale & locale, double value);

} // namespace HyrMaterialChartTable

#endif // HyrMaterialChartTableWidgetSupportH
