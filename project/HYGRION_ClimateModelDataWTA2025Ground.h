#ifndef HYGRION_ClimateModelDataWTA2025GroundH
#define HYGRION_ClimateModelDataWTA2025GroundH

#include "HYGRION_ClimateModelDataBase.h"

namespace HYGRION {

class InterfaceDataGround;

/*! Ground climate after WTA 6.2 (2025): the ground temperature at a depth is an annual
	cosine built from the monthly means of the outdoor air temperature, damped and delayed with
	depth; the relative humidity of the ground is constant.

	The model is fed by the location climate: its prepared Temperature and RelativeHumidity
	conditions (kind MTEO) receive their hourly data when the model completes them at the
	initialisation of a simulation; until then it is not complete.
*/
class ClimateModelDataWTA2025Ground : public ClimateModelDataBase {
public:
	/*! Copies the values of the record. */
	ClimateModelDataWTA2025Ground(const InterfaceType & interfaceType, const std::string & interfaceName,
			const InterfaceDataGround & data);

	/*! Temperature and RelativeHumidity. */
	std::set<ClimateCond::condition_t> possibleClimates() const override;
	/*! The two conditions named by climateName(), kind MTEO; always true. */
	bool prepareClimateCond() override;
	/*! Fills the two prepared conditions of the list with hourly data computed from the
		location climate and saves them as the options say; false, the list unchanged, when
		nothing can be generated.
	*/
	bool completeClimateCond(std::vector<ClimateCond> & ccList, const MTEO::ClimateDataLoader * loader,
							 const ClimateCondCompletionOptions & options) const override;
	/*! False: the data come from the location climate. */
	bool isComplete() const override;
	/*! The outdoor temperature. */
	std::set<ClimateCond::condition_t> locationClimates() const override;

	/*! Depth below the ground surface in m. */
	double	m_depth;
	/*! Thermal diffusivity of the ground in m2/h. */
	double	m_materialDiffusivity;
	/*! Phase shift of the surface temperature in h. */
	double	m_phaseShift;
	/*! Relative humidity of the ground, 0..1. */
	double	m_relativeHumidity;
};

} // namespace HYGRION

#endif // HYGRION_ClimateModelDataWTA2025GroundH
