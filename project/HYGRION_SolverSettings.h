#ifndef HYGRION_SolverSettingsH
#define HYGRION_SolverSettingsH

#include <KOR_Flag.h>
#include <KOR_Parameter.h>

class TiXmlElement;

namespace HYGRION {

/*! The numerical settings of a simulation: time integrator, linear equation solver and
	preconditioner (each "Auto" for the solver's own choice), step-size limits, tolerances,
	iteration limits and two solver switches.

	Stored as the element "SolverParameter" inside the project's "Init" section; settings
	equal to the defaults are not written at all.
*/
class SolverSettings {
public:
	/*! Parameters. */
	enum para_t {
		P_MAX_TIME_STEP,				///< Keyword: MaxTimeStep				[min]	Maximum permitted time step for integration.
		P_MIN_TIME_STEP,				///< Keyword: MinTimeStep				[s]		Minimum accepted time step, before solver aborts with error.
		P_INITIAL_TIME_STEP,			///< Keyword: InitialTimeStep			[s]		Initial time step
		P_REL_TOL,						///< Keyword: RelTol					[---]	Relative tolerance
		P_ABS_TOL_ENERGY,				///< Keyword: AbsTolEnergy				[J]		Absolute tolerance used for energy balance equation
		P_ABS_TOL_MOISTURE,				///< Keyword: AbsTolMoisture			[kg]	Absolute tolerance used for moisture balance equation
		P_ABS_TOL_AIR,					///< Keyword: AbsTolAir					[kg]	Absolute tolerance used for air balance equation
		P_ABS_TOL_SALT,					///< Keyword: AbsTolSalt				[kg]	Absolute tolerance used for salt balance equations
		P_ABS_TOL_POLLUTANT,			///< Keyword: AbsTolPollutant			[kg]	Absolute tolerance used for VOC balance equations
		P_NONLIN_SOLVER_CONV_COEFF,		///< Keyword: NonlinSolverConvCoeff		[---]	Coefficient reducing nonlinear equation solver convergence limit.
		P_ITERATIVE_SOLVER_CONV_COEFF,	///< Keyword: IterativeSolverConvCoeff	[---]	Coefficient reducing iterative equation solver convergence limit.
		P_MAX_ORDER,					///< Keyword: MaxOrder					[---]	Maximum order allowed for multi-step solver.
		P_MAX_NONLIN_ITER,				///< Keyword: MaxNonlinIter				[---]	Maximum number of nonlinear iterations.
		P_MAX_KRYLOV_DIM,				///< Keyword: MaxKrylovDim				[---]	Maximum dimension of Krylov subspace.
		P_LES_BAND_WIDTH,				///< Keyword: LESBandWidth				[---]	Maximum band width to be used for band LES solver.
		P_PRE_BAND_WIDTH,				///< Keyword: PreBandWidth				[---]	Maximum band width to be used for banded preconditioner.
		P_PRE_ILU_WIDTH,				///< Keyword: PreILUWidth				[---]	Maximum level of fill-in to be used for ILU preconditioner.
		NUM_P
	};

	/*! Solver switches. */
	enum flag_t {
		F_USE_STABILITY_LIMIT_DETECTION,			///< Keyword: UseStabilityLimitDetection
		F_ENABLE_AUTO_INTEGRATOR_REINIT_HEURISTIC,	///< Keyword: EnableAutoIntegratorReinitHeuristic
		NUM_F
	};

	/*! Time integrators. */
	enum integrator_t {
		I_CVODE,			///< Keyword: CVODE				CVODE
		I_EXPLICIT_EULER,	///< Keyword: ExplicitEuler		Explicit Euler Method
		I_IMPLICIT_EULER,	///< Keyword: ImplicitEuler		Implicit Euler Method
		I_ADI,				///< Keyword: ADI				Alternating-Direction-Implicit Method
		I_RK,				///< Keyword: RK				Runge-Kutta DOPRI 4(7)
		I_AUTO,				///< Keyword: Auto				Automatic selection
		NUM_I
	};

	/*! Linear equation system solvers. */
	enum lesSolver_t {
		LES_BTRIDIAG,		///< Keyword: BTridiag		Block-Tridiagonal direct solver
		LES_BAND,			///< Keyword: Band			Band direct solver
		LES_DENSE,			///< Keyword: Dense			Dense direct solver
		LES_KLU,			///< Keyword: KLU			Sparse direct solver (KLU)
		LES_GMRES,			///< Keyword: GMRES			GMRES iterative solver
		LES_BICGSTAB,		///< Keyword: BiCGStab		BICGSTAB iterative solver
		LES_AUTO,			///< Keyword: Auto			Automatic selection
		NUM_LES
	};

	/*! Preconditioners. */
	enum precond_t {
		PC_BTRIDIAG,		///< Keyword: BTridiag		Block-Tridiagonal preconditioner
		PC_BAND,			///< Keyword: Band			Banded preconditioner
		PC_ILU,				///< Keyword: ILU			Incomplete LU preconditioner
		PC_ADI,				///< Keyword: ADI			ADI preconditioner
		PC_ADI_BOTH,		///< Keyword: ADIBoth		Left and right side ADI preconditioner
		PC_ADI_SPARSE,		///< Keyword: ADISparse		ADI preconditioner (without reordering)
		PC_NONE,			///< Keyword: None			No preconditioner and no sparse Jacobian
		PC_NONE_WITH_JAC,	///< Keyword: NoneWithJac	No preconditioner but with sparse Jacobian (EID)
		PC_AUTO,			///< Keyword: Auto			Automatic selection
		NUM_PC
	};

	/*! The defaults: automatic integrator, linear solver and preconditioner, both switches on,
		and every parameter but NonlinSolverConvCoeff, LESBandWidth, PreBandWidth and
		PreILUWidth set.
	*/
	SolverSettings();

	/*! True when the selections, any parameter (unit, value with a relative tolerance of
		1e-8, name) or any flag (name, state) differ.
	*/
	bool operator!=(const SolverSettings & other) const;
	bool operator==(const SolverSettings & other) const { return !operator!=(other); }

	/*! Nothing to check here; the solver checks the values it uses. Never throws. */
	void checkParameters() const {}

	/*! Reads the element "SolverParameter"; only what the file names changes.
		Throws KOR::Exception ("[SolverSettings::readXML]").
	*/
	void readXML(const TiXmlElement * element);
	/*! Appends "SolverParameter" to 'parent' unless the settings equal the defaults; with
		'complete' the values equal to their defaults are written too.
	*/
	void writeXML(TiXmlElement * parent, bool complete) const;

	/*! Step sizes, tolerances and limits, indexed by para_t. */
	KOR::Parameter		m_para[NUM_P];
	/*! Solver switches, indexed by flag_t. */
	KOR::Flag			m_flag[NUM_F];
	/*! Time integrator. */
	integrator_t		m_integrator;
	/*! Linear equation system solver. */
	lesSolver_t			m_lesSolver;
	/*! Preconditioner. */
	precond_t			m_preconditioner;
};

} // namespace HYGRION

#endif // HYGRION_SolverSettingsH
