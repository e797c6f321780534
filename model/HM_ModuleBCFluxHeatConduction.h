#ifndef HM_ModuleBCFluxHeatConductionH
#define HM_ModuleBCFluxHeatConductionH

#include <memory>
#include <string>
#include <vector>

#include <KOR_WaterMixProperties.h>

#include "HM_AbstractModuleBCFlux.h"

namespace HYGRION_MODEL {

/*! Heat flux density across the boundary sides of interfaces with a "HeatConduction" boundary
	condition ("BCFluxHeatConduction"): a prescribed surface temperature (coupled with 1e5
	W/m2K), an imposed flux, exchange with a constant or wind-dependent coefficient, or a pipe
	collector, a fluid flowing through a pipe at the interface. Exchange and surface values can
	be limited to heating or cooling ("HeatingCooling" 1 or 2).

	The climate meets the construction at its surface: exchange and surface values act on the
	surface temperature that balances all surface heat fluxes of the side against the conduction
	through the outer half of the boundary element (SurfaceExchange), so that the flux does not
	depend on the width of that element. For an exchange coefficient h alone the flux is
	(T_a - T_e) / (1/h + Delta/(2 lambda)). The pipe collector's heat is delivered at the centre.

	Quantities (BCFLUX, W/m2, positive towards increasing coordinate): "FluxHeatConduction"
	(heat balance), its positive part "FluxHeatConductionGain" and the magnitude of its negative
	part "FluxHeatConductionLoss".

	Pipe collectors keep their data per interface (ModelData, owned by the interface): the pipe
	model variant, the fluid properties, and the fluid temperatures and power of the current
	evaluation, which calculateModelData() computes for all pipes in interface-list order before
	the fluxes. Pipes can be chained: a pipe whose condition names another interface takes that
	pipe's return temperature as inlet and the mass flow of the chain's first pipe.
*/
class ModuleBCFluxHeatConduction : public AbstractModuleBCFlux {
public:
	/*! The pipe collector data of one interface. */
	class ModelData : public HYGRION::Interface::ModelData {
	public:
		/*! Pipe model variants. */
		enum PipeModel {
			PM_POWER,			///< the power is given
			PM_INLET,			///< the inlet temperature is given
			PM_DETAILED_FLUID	///< inlet temperature given, fluid-side exchange from the fluid properties
		};

		/*! Value of the output kind (HYGRION::BoundaryCond::output_t) in its base unit; 0 for
			another kind.
		*/
		double currentModelOutput(unsigned int quantity) const override;
		/*! Appends currentModelOutput() in the file's value unit at 'time'. */
		void appendModelOutput(RESFILE::ResFile * file, double time, unsigned int quantity) const override;

		/*! Mean construction temperature at the pipe (K). */
		double			m_tMean = 293.15;
		/*! Fluid inlet temperature (K). */
		double			m_tInlet = 293.15;
		/*! Fluid return temperature (K). */
		double			m_tReturn = 293.15;
		/*! Heat delivered by the fluid to the construction (W). */
		double			m_power = 0;
		/*! Heat transmission per pipe length k_L (W/mK). */
		double			m_heatTransmission = 1;
		/*! Fluid-side heat exchange coefficient (W/m2K). */
		double			m_innerExchangeCoefficient = 100;
		/*! No active condition or no flow in the current evaluation. */
		bool			m_inactive = false;
		/*! Name of the interface whose pipe feeds this one; empty for the first pipe of a chain. */
		std::string		m_connectedInterface;

		/*! Pipe model variant, chosen at set-up. */
		int				m_pipeModel = PM_POWER;
		/*! Properties of the fluid (detailed fluid variant only). */
		std::unique_ptr<KOR::WaterMixProperties>	m_fluidProperties;
		/*! The interface the data belong to (set-up). */
		const HYGRION::Interface *	m_interface = nullptr;
		/*! The pipe that feeds this one, and the first pipe of its chain; null without connection. */
		const ModelData *	m_upstream = nullptr;
		const ModelData *	m_first = nullptr;
	};

	const char * identifier() const override { return "BCFluxHeatConduction"; }
	const char * description() const override { return "Boundary Condition: Heat Conduction Flux (KOR)"; }
	/*! Checks the "HeatConduction" conditions of the side's interface; on the first call also
		sets up all pipe collectors (variants, fluid properties, connections). Throws
		KOR::Exception ("[ModuleBCFluxHeatConduction::prepareCalculations]").
	*/
	void prepareCalculations(unsigned int side) override;
	void computedQuantities(std::set<ModelQuantity> & quantities) const override;
	void resolveQuantityIndices() override;
	/*! Fluid temperatures and power of every pipe collector. */
	void calculateModelData() override;
	void updateFlux(unsigned int side) override;
	/*! Side-local without pipe collectors (whose fluxes follow the mean temperature of all their sides). */
	bool hasSideLocalFluxes() const override;
	/*! Pipe collector data for the first "PipeCollectorModel" condition of the interface's
		"HeatConduction" conditions; null when there is none.
	*/
	std::unique_ptr<HYGRION::Interface::ModelData> generateModelData(const HYGRION::Interface & iface) const override;

	/*! The pipe data of the interface's data chain that starts at 'name': the interface of that
		name, then, while its data name a connection, the interface named there; null when an
		interface is missing, has no pipe data or the walk takes more steps than 'maxSteps'.
	*/
	static const ModelData * referenceSearchFunct(const std::string & name,
												  const std::vector<HYGRION::Interface> & interfaces,
												  std::size_t maxSteps);

	unsigned int	m_temperatureIndex = 0;
	unsigned int	m_fluxIndex = 0;
	unsigned int	m_fluxGainIndex = 0;
	unsigned int	m_fluxLossIndex = 0;

private:
	/*! Sets up the pipe collectors of all interfaces (first prepareCalculations() call). */
	void setupPipes();
	/*! Checks one pipe collector condition and chooses the data's variant and fluid. */
	void checkPipeCondition(const HYGRION::BoundaryCond & bc, ModelData & data) const;

	/*! The pipe collector data in interface-list order. */
	std::vector<ModelData *>	m_pipes;
	bool						m_pipesSetUp = false;
	/*! Width of the first z step: the depth of a two-dimensional construction (m). */
	double						m_depth = 1;
};

} // namespace HYGRION_MODEL

#endif // HM_ModuleBCFluxHeatConductionH
