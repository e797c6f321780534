#ifndef GridModelH
#define GridModelH

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include <KORNUM_IndexGenerator.h>

#include <STEPRA_ModelInterfaceADI.h>

namespace test {

/*! Diffusion on a 2D grid of nx x ny square cells (h = 0.05 m) with zero-flux edges, one or two
	fields per cell and optional holes (cells without element), as a model of the ADI classes.

	Elements are numbered row by row (x fastest), holes skipped; unknown c of element e has index
	e*fields + c. Field a diffuses with Da = 1e-6 m2/s, field b with Db = 1e-7 m2/s, and the two
	exchange at the rate kappa = 1e-5 /s (a source, present in every direction):

		a' = Da/h^2 sum_sides (a_nb - a) - kappa (a - b),	b' = Db/h^2 sum_sides (b_nb - b) + kappa (a - b)

	A side to an edge or a hole carries no flux. Initial state a = phi, b = phi/2 with
	phi = cos(pi x/Lx) cos(pi y/Ly) at the cell centres (Lx = nx h, Ly = ny h).

	Exact solution for one field and no holes: phi is an eigenvector of both discrete zero-flux
	Laplacians, so a = phi exp(-(lambda_x + lambda_y) t) with lambda = 4 D/h^2 sin^2(pi h/(2 L))
	per direction.

	The line tables come from KORNUM::IndexGenerator::generateADIMappings(), built on the first
	request. The model counts its derivative evaluations and keeps outputs and the largest
	deviation from the exact solution (one field, no holes) at every output time.
*/
class GridModel : public STEPRA::ModelInterfaceADI {
public:
	static constexpr double H = 0.05;
	static constexpr double PI = 3.14159265358979323846;
	static constexpr unsigned int NONE = std::numeric_limits<unsigned int>::max();

	GridModel(unsigned int nx, unsigned int ny, unsigned int fields = 1,
			  const std::vector<std::pair<unsigned int, unsigned int> > & holes = {}, double tEnd = 6*3600.0) :
		m_nx(nx), m_ny(ny), m_fields(fields), m_tEnd(tEnd), m_holes(!holes.empty())
	{
		std::vector<unsigned int> numberOf(nx*ny, NONE);
		for (unsigned int j = 0; j < ny; ++j)
			for (unsigned int i = 0; i < nx; ++i) {
				if (std::find(holes.begin(), holes.end(), std::make_pair(i, j)) != holes.end())
					continue;
				numberOf[j*nx + i] = static_cast<unsigned int>(m_cells.size());
				m_cells.push_back(std::make_pair(i, j));
			}
		const unsigned int N = nElements();
		m_neighbours.assign(4*N, NONE);
		for (unsigned int e = 0; e < N; ++e) {
			const unsigned int i = m_cells[e].first;
			const unsigned int j = m_cells[e].second;
			m_neighbours[4*e + 0] = i > 0 ? numberOf[j*nx + i - 1] : NONE;
			m_neighbours[4*e + 1] = i + 1 < nx ? numberOf[j*nx + i + 1] : NONE;
			m_neighbours[4*e + 2] = j > 0 ? numberOf[(j - 1)*nx + i] : NONE;
			m_neighbours[4*e + 3] = j + 1 < ny ? numberOf[(j + 1)*nx + i] : NONE;
		}
		m_y0.resize(n());
		for (unsigned int e = 0; e < N; ++e) {
			const double p = phi(e);
			m_y0[e*fields] = p;
			if (fields > 1)
				m_y0[e*fields + 1] = 0.5*p;
		}
		m_y = m_y0;
	}

	unsigned int n() const override { return nElements()*m_fields; }
	const double * y0() const override { return m_y0.data(); }
	double t0() const override { return 0; }
	double dt0() const override { return 60; }
	double tEnd() const override { return m_tEnd; }
	CalculationResult setTime(double t) override {
		m_t = t;
		return CalculationSuccess;
	}
	double t() const override { return m_t; }
	CalculationResult setY(const double * y) override {
		std::copy(y, y + n(), m_y.begin());
		return CalculationSuccess;
	}
	CalculationResult ydot(double * ydot) override {
		++m_ydotCalls;
		if (m_failEvaluation != 0 && m_ydotCalls == m_failEvaluation)
			return m_failResult;
		const unsigned int N = nElements();
		const unsigned int F = m_fields;
		const double D[2] = {1e-6/(H*H), 1e-7/(H*H)};
		const unsigned int first = m_direction == FD_Y ? 2 : 0;
		const unsigned int last = m_direction == FD_X ? 2 : 4;
		for (unsigned int e = 0; e < N; ++e) {
			for (unsigned int c = 0; c < F; ++c) {
				const double own = m_y[e*F + c];
				double sum = 0;
				for (unsigned int s = first; s < last; ++s) {
					const unsigned int nb = m_neighbours[4*e + s];
					if (nb != NONE)
						sum += m_y[nb*F + c] - own;
				}
				ydot[e*F + c] = D[c]*sum;
			}
			if (F > 1) {
				const double exchange = 1e-5*(m_y[e*F] - m_y[e*F + 1]);
				ydot[e*F] -= exchange;
				ydot[e*F + 1] += exchange;
			}
		}
		return CalculationSuccess;
	}

	void setActiveFluxDirection(FluxDirection d) override { m_direction = d; }
	FluxDirection activeFluxDirection() const override { return m_direction; }
	const unsigned int * indicesX() override {
		buildTables();
		return m_indicesX.data();
	}
	const unsigned int * indicesY() override {
		buildTables();
		return m_indicesY.data();
	}
	const unsigned int * indicesZ() override { return nullptr; }
	unsigned int nElements() const override { return static_cast<unsigned int>(m_cells.size()); }
	unsigned int nEquations() const override { return m_fields; }

	STEPRA::IntegratorInterface * integratorInterface() override { return m_integrator; }
	STEPRA::LESInterface * lesInterface() override { return m_les; }
	STEPRA::PrecondInterface * preconditionerInterface() override { return m_precond; }
	STEPRA::JacobianInterface * jacobianInterface() override { return m_jacobian; }
	STEPRA::OutputScheduler * outputScheduler() override { return m_scheduler; }

	void cacheOutputs(double t, const double * y) override {
		m_outputTimes.push_back(t);
		m_outputs.emplace_back(y, y + n());
		if (m_fields == 1 && !m_holes)
			m_maxDeviation = std::max(m_maxDeviation, maxDeviation(t, y));
	}
	void stepCompleted(double /*t*/, const double * /*y*/) override { m_directionsAtSteps.push_back(m_direction); }

	/*! The mode shape at the centre of element e. */
	double phi(unsigned int e) const {
		const double x = (m_cells[e].first + 0.5)*H;
		const double y = (m_cells[e].second + 0.5)*H;
		return std::cos(PI*x/(m_nx*H))*std::cos(PI*y/(m_ny*H));
	}
	/*! Decay rate of the mode in one direction of L = cells*h. */
	static double lambda(unsigned int cells) {
		const double s = std::sin(PI/(2.0*cells));
		return 4*1e-6/(H*H)*s*s;
	}
	/*! Largest deviation of y from the exact solution at t (one field, no holes). */
	double maxDeviation(double t, const double * y) const {
		const double decay = std::exp(-(lambda(m_nx) + lambda(m_ny))*t);
		double d = 0;
		for (unsigned int e = 0; e < nElements(); ++e)
			d = std::max(d, std::fabs(y[e] - phi(e)*decay));
		return d;
	}
	/*! Neighbour of element e on side s (0 west, 1 east, 2 south, 3 north), or NONE. */
	unsigned int neighbour(unsigned int e, unsigned int s) const { return m_neighbours[4*e + s]; }

	unsigned int									m_nx;
	unsigned int									m_ny;
	unsigned int									m_fields;
	double											m_tEnd;
	bool											m_holes;
	/*! Grid cell (i, j) of every element. */
	std::vector<std::pair<unsigned int, unsigned int> >	m_cells;
	std::vector<unsigned int>						m_neighbours;
	std::vector<unsigned int>						m_indicesX;
	std::vector<unsigned int>						m_indicesY;
	std::vector<double>								m_y0;
	std::vector<double>								m_y;
	double											m_t = 0;
	FluxDirection									m_direction = FD_ALL;
	unsigned long									m_ydotCalls = 0;
	/*! Evaluation number (counted from 1) that returns m_failResult; 0 for none. */
	unsigned long									m_failEvaluation = 0;
	CalculationResult								m_failResult = CalculationRecoverableError;

	STEPRA::IntegratorInterface *					m_integrator = nullptr;
	STEPRA::LESInterface *							m_les = nullptr;
	STEPRA::PrecondInterface *						m_precond = nullptr;
	STEPRA::JacobianInterface *						m_jacobian = nullptr;
	STEPRA::OutputScheduler *						m_scheduler = nullptr;
	std::vector<double>								m_outputTimes;
	std::vector<std::vector<double> >				m_outputs;
	double											m_maxDeviation = 0;
	std::vector<FluxDirection>						m_directionsAtSteps;

private:
	void buildTables() {
		if (!m_indicesX.empty())
			return;
		std::vector<KORNUM::IndexGenerator::Element> elements;
		for (unsigned int e = 0; e < nElements(); ++e)
			elements.emplace_back(m_cells[e].first, m_cells[e].second, 0, e);
		KORNUM::IndexGenerator generator;
		generator.setElements(elements, KORNUM::IndexGenerator::IGT_2D);
		generator.generateADIMappings(m_indicesX, m_indicesY);
	}
};

} // namespace test

#endif // GridModelH
