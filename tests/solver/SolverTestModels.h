#ifndef SolverTestModelsH
#define SolverTestModelsH

#include <cmath>
#include <cstring>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <KOR_StopWatch.h>

#include <STEPRA_IntegratorInterface.h>
#include <STEPRA_JacobianInterface.h>
#include <STEPRA_LESInterface.h>
#include <STEPRA_ModelInterface.h>
#include <STEPRA_OutputScheduler.h>
#include <STEPRA_PrecondInterface.h>
#include <sundials_timer.h>

/*! Models, solver objects and clocks shared by the solver tests. */
namespace test {

/*! Runs stop watches and profiling timers on clocks that move only when the test moves them
	(seconds for the stop watches, microseconds for the timers); real clocks again on
	destruction.
*/
class TestClocks {
public:
	TestClocks() {
		s_seconds = 1000;
		s_microseconds = 0;
		KOR::StopWatch::setClock(&TestClocks::seconds);
		TimerSetClock(&TestClocks::microseconds);
	}
	~TestClocks() {
		KOR::StopWatch::setClock(nullptr);
		TimerSetClock(nullptr);
	}
	TestClocks(const TestClocks &) = delete;
	TestClocks & operator=(const TestClocks &) = delete;

	static double seconds() { return s_seconds; }
	static long long microseconds() { return s_microseconds; }

	static double		s_seconds;
	static long long	s_microseconds;
};

inline double TestClocks::s_seconds = 0;
inline long long TestClocks::s_microseconds = 0;


/*! y_i' = -lambda*y_i with y(0) = 1 for every unknown; exact solution exp(-lambda*t).

	Records the calls the framework and the integrators make, can fail a chosen call of
	setTime(), setY() or ydot(), and can carry model data for restart blocks.
*/
class DecayModel : public STEPRA::ModelInterface {
public:
	/*! Evaluations that can be made to fail. */
	enum Operation { NoFailure, SetTime, SetY, Ydot };

	/*! An output the model was asked to cache. */
	struct Output {
		double				t;
		std::vector<double>	y;
	};

	explicit DecayModel(unsigned int n = 1, double lambda = 1e-4, double dt0 = 360, double tEnd = 7200) :
		m_lambda(lambda), m_dt0(dt0), m_tEnd(tEnd), m_y0(n, 1.0), m_y(n, 1.0)
	{}

	unsigned int n() const override { return static_cast<unsigned int>(m_y0.size()); }
	const double * y0() const override { return m_y0.data(); }
	double t0() const override { return m_t0; }
	double dt0() const override { return m_dt0; }
	double tEnd() const override { return m_tEnd; }

	CalculationResult setTime(double t) override {
		++m_setTimeCalls;
		if (fails(SetTime, m_setTimeCalls))
			return m_failResult;
		m_t = t;
		return CalculationSuccess;
	}
	double t() const override { return m_t; }
	CalculationResult setY(const double * y) override {
		++m_setYCalls;
		if (fails(SetY, m_setYCalls))
			return m_failResult;
		m_y.assign(y, y + n());
		return CalculationSuccess;
	}
	CalculationResult ydot(double * ydot) override {
		++m_ydotCalls;
		if (fails(Ydot, m_ydotCalls))
			return m_failResult;
		for (unsigned int i = 0; i < n(); ++i)
			ydot[i] = m_nanDerivatives ? std::nan("") : -m_lambda * m_y[i];
		return CalculationSuccess;
	}

	void cacheOutputs(double t, const double * y) override {
		advanceClocks(m_outputSeconds);
		++m_outputsSinceFlush;
		m_outputs.push_back(Output{t, std::vector<double>(y, y + n())});
		// an output evaluation of the simulation model moves the model's time
		if (m_outputsMoveTime)
			m_t = t;
	}
	void flushOutputs() override {
		++m_flushes;
		m_flushClockTimes.push_back(TestClocks::s_seconds);
		m_outputsSinceFlush = 0;
	}
	void stepCompleted(double t, const double * /*y*/) override {
		advanceClocks(m_stepCompletedSeconds);
		m_stepsCompleted.push_back(t);
		if (m_throwInStepCompleted)
			throw std::runtime_error("Model exploded.");
	}

	STEPRA::IntegratorInterface * integratorInterface() override { return m_integrator; }
	STEPRA::LESInterface * lesInterface() override { return m_les; }
	STEPRA::PrecondInterface * preconditionerInterface() override { return m_precond; }
	STEPRA::JacobianInterface * jacobianInterface() override { return m_jacobian; }
	STEPRA::OutputScheduler * outputScheduler() override { return m_scheduler; }

	std::size_t serializationSize() const override { return m_dataSizeOverride >= 0 ? std::size_t(m_dataSizeOverride) : 8 * m_data.size(); }
	void serialize(void *& dataPtr) const override {
		m_unflushedAtBlocks.push_back(m_outputsSinceFlush);
		m_blockClockTimes.push_back(TestClocks::s_seconds);
		advanceClocks(m_serializeSeconds);
		if (!m_data.empty())
			std::memcpy(dataPtr, m_data.data(), 8 * m_data.size());
	}
	void deserialize(void *& dataPtr) override {
		m_deserialized.assign(static_cast<const double *>(dataPtr), static_cast<const double *>(dataPtr) + m_data.size());
	}

	void writeMetrics(double /*wallClockSeconds*/, std::ostream * metricsFile) override {
		m_metricsStreamGiven = metricsFile != nullptr;
		if (metricsFile != nullptr && m_writeMetricsKey)
			*metricsFile << "ModelKey=1" << std::endl;
	}

	/*! Makes call number 'call' (counted from 1) of 'op' fail with 'result'. */
	void failAt(Operation op, int call, CalculationResult result) {
		m_failOp = op;
		m_failCall = call;
		m_failResult = result;
	}

	double								m_lambda;
	double								m_dt0;
	double								m_tEnd;
	double								m_t0 = 0;
	std::vector<double>					m_y0;
	std::vector<double>					m_y;
	double								m_t = 0;
	bool								m_nanDerivatives = false;
	/*! cacheOutputs() sets the model's time to the output time. */
	bool								m_outputsMoveTime = false;
	/*! Model data written into restart blocks. */
	std::vector<double>					m_data;
	/*! Model data handed back by deserialize(). */
	std::vector<double>					m_deserialized;
	/*! serializationSize() when not negative (for sizes that are no multiple of 8). */
	long								m_dataSizeOverride = -1;

	STEPRA::IntegratorInterface *		m_integrator = nullptr;
	STEPRA::LESInterface *				m_les = nullptr;
	STEPRA::PrecondInterface *			m_precond = nullptr;
	STEPRA::JacobianInterface *			m_jacobian = nullptr;
	STEPRA::OutputScheduler *			m_scheduler = nullptr;

	int									m_setTimeCalls = 0;
	int									m_setYCalls = 0;
	int									m_ydotCalls = 0;
	int									m_flushes = 0;
	/*! The test clock's seconds at each flushOutputs(). */
	std::vector<double>					m_flushClockTimes;
	/*! Outputs cached since the last flushOutputs(): those not yet on disk. */
	std::size_t							m_outputsSinceFlush = 0;
	/*! m_outputsSinceFlush at each serialize(), that is at each restart block with model data. */
	mutable std::vector<std::size_t>	m_unflushedAtBlocks;
	/*! The test clock's seconds at each serialize(). */
	mutable std::vector<double>			m_blockClockTimes;
	/*! Seconds by which the test clocks move on in each serialize(): the writing of a block. */
	double								m_serializeSeconds = 0;
	std::vector<Output>					m_outputs;
	std::vector<double>					m_stepsCompleted;
	bool								m_metricsStreamGiven = false;
	/*! Seconds by which the test clocks move on in each call of cacheOutputs() and stepCompleted(). */
	double								m_outputSeconds = 0;
	double								m_stepCompletedSeconds = 0;
	bool								m_throwInStepCompleted = false;
	bool								m_writeMetricsKey = false;

private:
	static void advanceClocks(double seconds) {
		TestClocks::s_seconds += seconds;
		TestClocks::s_microseconds += static_cast<long long>(seconds * 1e6);
	}

	bool fails(Operation op, int call) const { return m_failOp == op && m_failCall == call; }

	Operation							m_failOp = NoFailure;
	int									m_failCall = 0;
	CalculationResult					m_failResult = CalculationSuccess;
};


/*! An implicit-looking integrator that steps along a list of times; its state is the time
	itself in every unknown (y(t) = t), so that every state handed on shows where it was taken.
*/
class ScriptedIntegrator : public STEPRA::IntegratorInterface {
public:
	explicit ScriptedIntegrator(std::vector<double> stepEnds) : m_stepEnds(std::move(stepEnds)) {}

	const char * identifier() const override { return "Scripted"; }
	void init(STEPRA::ModelInterface * model, double t0, const double * y0, STEPRA::LESInterface * les,
			  STEPRA::PrecondInterface *, STEPRA::JacobianInterface *) override
	{
		++m_inits;
		m_n = model->n();
		m_t = t0;
		m_initY.assign(y0, y0 + m_n);
		m_les = les;
		m_y.assign(m_n, t0);
	}
	int step() override {
		if (m_next >= m_stepEnds.size() || static_cast<int>(m_next) == m_failStep)
			return -1;
		m_t = m_stepEnds[m_next++];
		return 1;
	}
	double t() const override { return m_t; }
	double dt() const override { return 0; }
	const double * yOut(double t) const override {
		m_y.assign(m_n, t);
		return m_y.data();
	}
	void writeStatisticsHeader(const KOR::Path & /*logDir*/, bool doRestart) override {
		m_headers.push_back(doRestart);
	}
	void writeStatistics() override { m_statistics.push_back(m_t); }

	std::vector<double>			m_stepEnds;
	std::size_t					m_next = 0;
	int							m_failStep = -1;
	unsigned int				m_n = 0;
	double						m_t = 0;
	mutable std::vector<double>	m_y;
	std::vector<double>			m_initY;
	STEPRA::LESInterface *		m_les = nullptr;
	int							m_inits = 0;
	std::vector<bool>			m_headers;
	std::vector<double>			m_statistics;
};


/*! An LES solver that does nothing but record what the framework asks of it. */
class RecordingLES : public STEPRA::LESInterface {
public:
	void init(STEPRA::ModelInterface *, STEPRA::IntegratorInterface *, STEPRA::PrecondInterface *,
			  STEPRA::JacobianInterface *) override {}
	void setup(const double *, const double *, const double *, double) override {}
	void solve(double *) override {}
	void updateSUNDIALSStatistics() override {}
	void writeStatisticsHeader(const KOR::Path & /*logDir*/, bool doRestart) override { m_headers.push_back(doRestart); }
	void writeStatistics(double t) override { m_statistics.push_back(t); }
	void writeMetrics(double, std::ostream * metricsFile) override {
		++m_metricsCalls;
		if (metricsFile != nullptr)
			*metricsFile << "LESKey=2" << std::endl;
	}

	std::vector<bool>	m_headers;
	std::vector<double>	m_statistics;
	int					m_metricsCalls = 0;
};


/*! A scheduler returning the times of a list in turn (the last one again when it is used up). */
class ListScheduler : public STEPRA::OutputScheduler {
public:
	explicit ListScheduler(std::vector<double> times) : m_times(std::move(times)) {}
	double nextOutputTime(double t) override {
		m_asked.push_back(t);
		const double next = m_times[m_next];
		if (m_next + 1 < m_times.size())
			++m_next;
		return next;
	}
	std::vector<double>	m_times;
	std::size_t			m_next = 0;
	std::vector<double>	m_asked;
};


/*! y' = A*y with a dense matrix A (by columns: entry (i,j) at j*n + i); counts its derivative
	evaluations.
*/
class LinearModel : public STEPRA::ModelInterface {
public:
	explicit LinearModel(unsigned int n) : m_A(n*n, 0.0), m_y0(n, 1.0), m_y(n, 1.0) {}

	unsigned int n() const override { return static_cast<unsigned int>(m_y0.size()); }
	const double * y0() const override { return m_y0.data(); }
	double t0() const override { return 0; }
	double dt0() const override { return 60; }
	double tEnd() const override { return 3600; }
	CalculationResult setTime(double t) override {
		m_t = t;
		return CalculationSuccess;
	}
	double t() const override { return m_t; }
	CalculationResult setY(const double * y) override {
		m_y.assign(y, y + n());
		return CalculationSuccess;
	}
	CalculationResult ydot(double * ydot) override {
		++m_ydotCalls;
		const unsigned int N = n();
		for (unsigned int i = 0; i < N; ++i) {
			double sum = 0;
			for (unsigned int j = 0; j < N; ++j)
				sum += m_A[j*N + i]*m_y[j];
			ydot[i] = sum;
		}
		return CalculationSuccess;
	}
	/*! Entry (i,j) of A. */
	double & a(unsigned int i, unsigned int j) { return m_A[j*n() + i]; }

	std::vector<double>	m_A;
	std::vector<double>	m_y0;
	std::vector<double>	m_y;
	double				m_t = 0;
	int					m_ydotCalls = 0;
};


/*! A preconditioner that does nothing and reports a fixed number of model evaluations. */
class CountingPrecond : public STEPRA::PrecondInterface {
public:
	CountingPrecond() : STEPRA::PrecondInterface(PT_Left) {}
	PreconditionerType preconditionerType() const override { return m_precondType; }
	void init(STEPRA::ModelInterface *, STEPRA::IntegratorInterface *, const STEPRA::JacobianInterface *) override {}
	int setup(double, const double *, const double *, const double *, bool, bool & jacUpdated, double) override {
		jacUpdated = false;
		return 0;
	}
	int solve(double, const double *, const double *, const double *, const double *, double *, double, double,
			  int) override
	{
		return 0;
	}
	unsigned int nRHSEvals() const override { return m_evals; }
	unsigned int m_evals = 0;
};


/*! A Jacobian that does nothing and reports a fixed number of model evaluations. */
class CountingJacobian : public STEPRA::JacobianInterface {
public:
	void init(STEPRA::ModelInterface *) override {}
	int setup(double, const double *, const double *, const double *, double) override { return 0; }
	int jacTimesVec(const double *, double *) const override { return 0; }
	unsigned int nRHSEvals() const override { return m_evals; }
	unsigned int m_evals = 0;
};

} // namespace test

#endif // SolverTestModelsH
