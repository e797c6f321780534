#ifndef QtVela_MaterialBaseH
#define QtVela_MaterialBaseH

#include <functional>

#include <QHashFunctions>
#include <QString>

#include "QtVela_Export.h"

namespace QtVela {

/*! One material as the material database widgets show it. A program that shows its materials in
	QtVela::MaterialTableModel or QtVela::MaterialDatabaseSelectionWidget derives from this
	class; the model deletes the materials it holds through the virtual destructor. Numbers are
	expected in the units that the table's column headers name.
*/
class QTVELA_EXPORT MaterialBase {
public:
	/*! The material parameters that a material table can show, one per column. */
	enum parameter_t : int {
		MP_ID,				// identifier "ID"
		MP_CAPABILITIES,	// capability picture (no header text)
		MP_NAME,			// "Name"
		MP_CATEGORY,		// "Category"
		MP_PRODUCT_NAME,	// "ProductName"
		MP_PRODUCER,		// "Producer"
		MP_DATA_SOURCE,		// "DataSource"
		MP_RHO,				// density [kg/m3]
		MP_CET,				// specific heat capacity [J/kgK]
		MP_LAMBDA,			// thermal conductivity [W/mK]
		MP_MEW,				// vapour diffusion resistance factor [-]
		MP_W80,				// moisture content at 80 % relative humidity [kg/m3]
		MP_WSAT,			// saturation moisture content [kg/m3]
		MP_AW,				// water uptake coefficient [kg/m2s0.5]
		MP_SD,				// equivalent air-layer thickness [m]
		MP_KAIR,			// air permeability [s/m]
		NUM_MP
	};

	/*! Bits of capabilities(): the quantities for which the material has data. */
	enum capability_t : int {
		CAP_HEAT	= 1,
		CAP_VAPOR	= 2,
		CAP_WATER	= 4,
		CAP_AIR		= 8
	};

	/*! Formats a numeric parameter (MP_RHO to MP_KAIR) and its value for display. */
	using ValueFormatter = std::function<QString(parameter_t, double)>;

	virtual ~MaterialBase();

	/*! Name of the material (name column, selection label, name filter). */
	virtual QString name() const = 0;
	/*! A MaterialCategory::category_t value (category column and filter). */
	virtual int category() const = 0;
	/*! Remarks (remarks box of the selection panel, comment filter); empty by default. */
	virtual QString notes() const;
	/*! Product name (its column; the name filter looks at it too); empty by default. */
	virtual QString productName() const;
	/*! Producer (its column and filter); empty by default. */
	virtual QString producer() const;
	/*! Data source (its column and filter); empty by default. */
	virtual QString dataSource() const;
	/*! Density in kg/m3; a material with 0.1 or less counts as having none and sorts last. */
	virtual double rho() const = 0;
	/*! Specific heat capacity in J/kgK. */
	virtual double cet() const = 0;
	/*! Vapour diffusion resistance factor. */
	virtual double mew() const = 0;
	/*! Thermal conductivity in W/mK. */
	virtual double lambda() const = 0;
	/*! Moisture content at 80 % relative humidity in kg/m3. */
	virtual double w80() const = 0;
	/*! Saturation moisture content in kg/m3. */
	virtual double wsat() const = 0;
	/*! Equivalent air-layer thickness in m. */
	virtual double sd() const = 0;
	/*! Air permeability in s/m. */
	virtual double kair() const = 0;
	/*! Water uptake coefficient in kg/m2s0.5. */
	virtual double aw() const = 0;
	/*! Identifier, unique within one table. */
	virtual int id() const = 0;
	/*! True for a material that the table paints in the user colour. */
	virtual bool isUserMaterial() const = 0;
	/*! Bit set of capability_t values. */
	virtual int capabilities() const = 0;

	/*! A value the table model hands out unchanged under the user role + 1. */
	int				m_userData = 0;
	/*! When set, formats the numeric parameters MP_RHO to MP_KAIR for display. */
	ValueFormatter	m_valueFormatter;
};

/*! Hash of a parameter (QSet<MaterialBase::parameter_t>). */
inline size_t qHash(MaterialBase::parameter_t p, size_t seed = 0) noexcept {
	return ::qHash(static_cast<int>(p), seed);
}

} // namespace QtVela

#endif // QtVela_MaterialBaseH
