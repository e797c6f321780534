#ifndef HM_VisualizationInformationH
#define HM_VisualizationInformationH

#include <vector>

namespace HYGRION_MODEL {

/*! What the live profile view of the graphical solver shows of a running one-dimensional
	construction: the direction of the profile, the constructions along it (runs of consecutive
	cells with a material), where the current state values of the elements are found and the
	positions of five state quantities in them, and the end time of the run.

	Filled by the model during its set-up; afterwards only the values in the table behind
	m_elementValues change. Read without lock.
*/
class VisualizationInformation {
public:
	/*! The index of a quantity that the model does not compute. */
	static constexpr unsigned int InvalidIndex = 0xFFFFFFFFu;

	/*! A run of consecutive cells with a material along the profile: one entry per element in
		the order of increasing column (profile along x) or row (profile along y).
	*/
	class Construction {
	public:
		/*! Centre coordinate of each element along the profile (m). */
		std::vector<double>			m_positions;
		/*! Volume of each element (m3). */
		std::vector<double>			m_volumes;
		/*! Number of each element: index into the model's elements and into the value table. */
		std::vector<unsigned int>	m_elementNumbers;
	};

	/*! 0: the profile runs along x (one row), 1: along y (one column and several rows), 2: two-
		dimensional grid without profile; -1 before the set-up and for other grids.
	*/
	int												m_profileDirection = -1;
	/*! The constructions along the profile, in profile order. */
	std::vector<Construction>						m_constructions;
	/*! End time of the simulation in s. */
	double											m_tEnd = 0;
	/*! The model's state quantity values: per element number, one value per state quantity;
		null before the set-up.
	*/
	const std::vector<std::vector<double> > *		m_elementValues = nullptr;
	/*! Position of "Temperature" (K) among the state quantities. */
	unsigned int									m_idxTemperature = InvalidIndex;
	/*! Position of "RelativeHumidity" (fraction). */
	unsigned int									m_idxRelativeHumidity = InvalidIndex;
	/*! Position of "MoistureMassDensity" (kg/m3). */
	unsigned int									m_idxMoistureMassDensity = InvalidIndex;
	/*! Position of "VaporPressure" (Pa). */
	unsigned int									m_idxVaporPressure = InvalidIndex;
	/*! Position of "OverhygroscopicWaterMassDensity" (kg/m3). */
	unsigned int									m_idxOverhygroscopicWaterMassDensity = InvalidIndex;
};

} // namespace HYGRION_MODEL

#endif // HM_VisualizationInformationH
