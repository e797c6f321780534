#ifndef HYGRION_ContactCondH
#define HYGRION_ContactCondH

#include <string>

#include <KOR_Flag.h>
#include <KOR_LinearSpline.h>
#include <KOR_Parameter.h>

class TiXmlElement;

namespace HYGRION {

/*! What happens on inner sides between two neighbouring elements: exchange between an air
	layer and a material, a foil with constant or moisture-dependent vapour resistance,
	additional resistances between material layers, or VOC mass transfer.

	The simulation model calls prepareCalculation() once after the project check; the flux
	modules then call isBarrier() and isAdditional() for every side with a contact condition
	at every flux evaluation and read the derived resistances, the flags and the sd functions.

	XML form: an element "ContactCondition" with the attributes "name", "type" and "kind"
	(the latter only for a defined kind) and the children "KOR:Parameter", "KOR:Flag",
	"KOR:LinearSpline" and "FoilName".
*/
class ContactCond {
public:
	/*! Types. */
	enum condition_t {
		KC_AIR_MATERIAL_BOUNDARY,	///< Keyword: AirMaterialBoundary
		KC_FOIL,					///< Keyword: Foil
		KC_FOIL_ADAPTIVE,			///< Keyword: FoilAdaptive
		KC_ADDITIONAL_RESISTANCE,	///< Keyword: AdditionalResistance
		KC_VOC_MASS_TRANSFER,		///< Keyword: VOCMassTransfer
		NUM_KC
	};

	/*! Kinds (the first two for AirMaterialBoundary, the last two for FoilAdaptive). */
	enum kind_t {
		KK_EXCHANGE,					///< Keyword: Exchange
		KK_EXCHANGE_VELOCITY_DEPENDENT,	///< Keyword: ExchangeVelocityDependent
		KK_DIRECTION_DEPENDENT,			///< Keyword: DirectionDependent
		KK_DIRECTION_INDEPENDENT,		///< Keyword: DirectionIndependent
		NUM_KK
	};

	/*! Parameters. */
	enum para_t {
		P_HEAT_CONDUCTION_RESISTANCE,	///< Keyword: HeatConductionResistance		[m2K/W]
		P_VAPOR_DIFFUSION_RESISTANCE,	///< Keyword: VaporDiffusionResistance		[m/s]
		P_VAPOR_DIFFUSION_SD,			///< Keyword: VaporDiffusionSD				[m]
		P_WATER_CONDUCTION_RESISTANCE,	///< Keyword: WaterConductionResistance		[m/s]
		P_AIR_CONVECTION_RESISTANCE,	///< Keyword: AirConvectionResistance		[m/s]
		P_SALT_DIFFUSION_RESISTANCE,	///< Keyword: SaltDiffusionResistance		[m2s/kg]
		P_VOC_MASS_TRANSFER_COEFFICIENT,///< Keyword: VOCMassTransferCoefficient	[m/s]
		P_HEAT_EXCHANGE_COEFFICIENT,	///< Keyword: HeatExchangeCoefficient		[W/m2K]
		P_HEAT_EXCHANGE_SLOPE,			///< Keyword: HeatExchangeSlope				[J/m3K]
		P_HEAT_EXCHANGE_EXPONENT,		///< Keyword: HeatExchangeExponent			[---]
		P_VAPOR_EXCHANGE_COEFFICIENT,	///< Keyword: VaporExchangeCoefficient		[s/m]
		P_VAPOR_EXCHANGE_SLOPE,			///< Keyword: VaporExchangeSlope			[s2/m2]
		P_VAPOR_EXCHANGE_EXPONENT,		///< Keyword: VaporExchangeExponent			[---]
		P_WEIGHT_FACTOR_POS,			///< Keyword: WEIGHT_FACTOR_POS				[---]
		P_WEIGHT_FACTOR_NEG,			///< Keyword: WEIGHT_FACTOR_NEG				[---]
		P_SCALING_A_POS,				///< Keyword: SCALING_A_POS					[---]
		P_SCALING_B_POS,				///< Keyword: SCALING_B_POS					[---]
		P_SCALING_C_POS,				///< Keyword: SCALING_C_POS					[---]
		P_SCALING_A_NEG,				///< Keyword: SCALING_A_NEG					[---]
		P_SCALING_B_NEG,				///< Keyword: SCALING_B_NEG					[---]
		P_SCALING_C_NEG,				///< Keyword: SCALING_C_NEG					[---]
		NUM_P
	};

	/*! Flags. */
	enum flag_t {
		F_SD_POSITIVE_DIRECTION,	///< Keyword: SDPositiveDirection
		F_AIR_BOUNDARY_LIQUID,		///< Keyword: AirBoundaryLiquid
		NUM_F
	};

	/*! sd value in m over relative humidity (fraction 0..1). */
	enum function_t {
		FT_SD_POS,		///< Keyword: sd+(rh)
		FT_SD_NEG,		///< Keyword: sd-(rh)
		NUM_FT
	};

	/*! Transports asked about in isBarrier() (no keywords). */
	enum transport_t {
		T_HEAT,
		T_VAPOR,
		T_LIQUID_WATER,
		T_AIR,
		T_SALT,
		NUM_T
	};

	/*! Undefined type and kind; nothing given; derived resistances 0. */
	ContactCond();

	/*! Fills a default-constructed condition from a "ContactCondition" element.
		Throws KOR::Exception ("[ContactCond::readXML]").
	*/
	void readXML(const TiXmlElement * element);
	/*! Appends an empty comment and a "ContactCondition" element to 'parent'. */
	void writeXML(TiXmlElement * parent) const;

	/*! Throws KOR::Exception ("[ContactCond::checkParameters]") when the definition is
		incomplete or out of range.
	*/
	void checkParameters() const;

	/*! Completes the parameters of the foil types and derives the five resistances. */
	void prepareCalculation();

	/*! True when the condition blocks the transport completely. Only compares stored values. */
	bool isBarrier(transport_t transport) const {
		switch (m_type) {
			case KC_AIR_MATERIAL_BOUNDARY :
				if (transport == T_HEAT)
					return m_para[P_HEAT_EXCHANGE_COEFFICIENT].value == 0;
				if (transport == T_VAPOR)
					return m_para[P_VAPOR_EXCHANGE_COEFFICIENT].value == 0;
				return false;
			case KC_ADDITIONAL_RESISTANCE :
				switch (transport) {
					case T_HEAT :			return m_heatConductionResistance >= BARRIER_RESISTANCE;
					case T_VAPOR :			return m_vaporDiffusionResistance >= BARRIER_RESISTANCE;
					case T_LIQUID_WATER :	return m_waterConductionResistance >= BARRIER_RESISTANCE;
					case T_AIR :			return m_airConvectionResistance >= BARRIER_RESISTANCE;
					case T_SALT :			return m_saltDiffusionResistance >= BARRIER_RESISTANCE;
					default :				return false;
				}
			default :
				return false;
		}
	}

	/*! True for every type except AirMaterialBoundary (an undefined type included). */
	bool isAdditional() const { return m_type != KC_AIR_MATERIAL_BOUNDARY; }

	/*! A derived resistance at or above this value blocks its transport. */
	static constexpr double BARRIER_RESISTANCE = 1e20;

	/*! Name by which assignments refer to the condition. */
	std::string			m_name;
	/*! Type. */
	condition_t			m_type;
	/*! Kind. */
	kind_t				m_kind;
	/*! Parameters, indexed by para_t, in base SI units. */
	KOR::Parameter		m_para[NUM_P];
	/*! Name of the foil (foil types). */
	std::string			m_foilName;
	/*! Flags, indexed by flag_t. */
	KOR::Flag			m_flag[NUM_F];
	/*! sd functions, indexed by function_t. */
	KOR::LinearSpline	m_functions[NUM_FT];

	/*! Derived heat conduction resistance in m2K/W. */
	double				m_heatConductionResistance;
	/*! Derived vapour diffusion resistance in m/s. */
	double				m_vaporDiffusionResistance;
	/*! Derived air convection resistance in m/s. */
	double				m_airConvectionResistance;
	/*! Derived liquid water conduction resistance in m/s. */
	double				m_waterConductionResistance;
	/*! Derived salt diffusion resistance in m2s/kg. */
	double				m_saltDiffusionResistance;
};

} // namespace HYGRION

#endif // HYGRION_ContactCondH
