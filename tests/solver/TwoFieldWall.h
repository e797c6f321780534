#ifndef TwoFieldWallH
#define TwoFieldWallH

#include <algorithm>
#include <cmath>
#include <vector>

#include <sundials/sundials_nvector.h>

#include <STEPRA_ModelInterface.h>

namespace test {

/*! The two-field wall: a wall of length L = 0.3 m in N cells (h = L/N) with two coupled fields
	a and b per cell, unknowns ordered cell by cell (a_0, b_0, a_1, b_1, ...):

		a_i' = Da/h^2 (a_{i-1} - 2 a_i + a_{i+1}) - kappa (a_i - b_i) + phi_i q sin(omega t)
		b_i' = Db/h^2 (b_{i-1} - 2 b_i + b_{i+1}) + kappa (a_i - b_i)

	with zero-flux ends (a_{-1} = a_0, a_N = a_{N-1}, b likewise), Da = 1e-6 m2/s, Db = 1e-8 m2/s,
	kappa = 1e-5 /s, q = 1e-4 /s, omega = 2 pi / 86400 /s, phi_i = cos(pi (i + 1/2) h / L),
	a(0) = phi, b(0) = phi/2.

	Exact solution: phi is an eigenvector of the discrete zero-flux Laplacian (eigenvalue
	-4/h^2 sin^2(pi h/(2L))), and the source has its shape, so a_i = phi_i A(t), b_i = phi_i B(t)
	with the 2x2 system
		(A, B)' = M (A, B) + (q sin(omega t), 0),  M = [[-lambda_a - kappa, kappa], [kappa, -lambda_b - kappa]],
	lambda = 4 D/h^2 sin^2(pi h/(2L)), A(0) = 1, B(0) = 1/2. M is symmetric: with its eigenvalues mu
	and orthonormal eigenvectors v the modal amplitudes z = v.(A,B) follow z' = mu z + (v_a q) sin(omega t),
	solved in closed form:
		z(t) = z(0) e^{mu t} + v_a q (omega e^{mu t} - mu sin(omega t) - omega cos(omega t)) / (mu^2 + omega^2).
*/
class TwoFieldWall {
public:
	static constexpr double L = 0.3;
	static constexpr double Da = 1e-6;
	static constexpr double Db = 1e-8;
	static constexpr double kappa = 1e-5;
	static constexpr double q = 1e-4;
	static constexpr double PI = 3.14159265358979323846;
	static constexpr double omega = 2*PI/86400;

	explicit TwoFieldWall(unsigned int cells = 150) :
		m_cells(cells), m_h(L/cells), m_phi(cells)
	{
		for (unsigned int i = 0; i < cells; ++i)
			m_phi[i] = std::cos(PI*(i + 0.5)*m_h/L);
		const double s = std::sin(PI*m_h/(2*L));
		m_lambdaA = 4*Da/(m_h*m_h)*s*s;
		m_lambdaB = 4*Db/(m_h*m_h)*s*s;
		// eigen decomposition of the symmetric 2x2 matrix M
		const double p = -m_lambdaA - kappa;
		const double r = -m_lambdaB - kappa;
		const double mean = 0.5*(p + r);
		const double radius = std::sqrt(0.25*(p - r)*(p - r) + kappa*kappa);
		m_mu[0] = mean + radius;
		m_mu[1] = mean - radius;
		for (int k = 0; k < 2; ++k) {
			// (M - mu I) v = 0: v = (kappa, mu - p), or the unit vector of a decoupled system
			double va = kappa;
			double vb = m_mu[k] - p;
			if (kappa == 0) {
				va = (k == 0) == (p >= r) ? 1 : 0;
				vb = 1 - va;
			}
			const double len = std::sqrt(va*va + vb*vb);
			m_v[k][0] = va/len;
			m_v[k][1] = vb/len;
		}
	}

	/*! Number of cells N. */
	unsigned int cells() const { return m_cells; }
	/*! Number of unknowns, 2N. */
	unsigned int n() const { return 2*m_cells; }
	/*! Cell width h. */
	double h() const { return m_h; }
	/*! Mode shape phi_i. */
	double phi(unsigned int i) const { return m_phi[i]; }
	double lambdaA() const { return m_lambdaA; }
	double lambdaB() const { return m_lambdaB; }

	/*! a(0) = phi, b(0) = phi/2. */
	void initialState(double * y) const {
		for (unsigned int i = 0; i < m_cells; ++i) {
			y[2*i] = m_phi[i];
			y[2*i + 1] = 0.5*m_phi[i];
		}
	}

	/*! The 2N time derivatives; allocates nothing. */
	void ydot(double t, const double * y, double * ydot) const {
		const double ca = Da/(m_h*m_h);
		const double cb = Db/(m_h*m_h);
		const double source = q*std::sin(omega*t);
		const unsigned int N = m_cells;
		for (unsigned int i = 0; i < N; ++i) {
			const double a = y[2*i];
			const double b = y[2*i + 1];
			const double aw = i > 0 ? y[2*i - 2] : a;
			const double bw = i > 0 ? y[2*i - 1] : b;
			const double ae = i + 1 < N ? y[2*i + 2] : a;
			const double be = i + 1 < N ? y[2*i + 3] : b;
			const double exchange = kappa*(a - b);
			ydot[2*i] = ca*(aw - 2*a + ae) - exchange + m_phi[i]*source;
			ydot[2*i + 1] = cb*(bw - 2*b + be) + exchange;
		}
	}

	/*! The exact amplitudes A(t), B(t). */
	void exactAmplitudes(double t, double & A, double & B) const {
		const double x0[2] = {1.0, 0.5};
		A = 0;
		B = 0;
		for (int k = 0; k < 2; ++k) {
			const double mu = m_mu[k];
			const double z0 = m_v[k][0]*x0[0] + m_v[k][1]*x0[1];
			const double e = std::exp(mu*t);
			const double forced = m_v[k][0]*q*(omega*e - mu*std::sin(omega*t) - omega*std::cos(omega*t))
				/(mu*mu + omega*omega);
			const double z = z0*e + forced;
			A += z*m_v[k][0];
			B += z*m_v[k][1];
		}
	}

	/*! The exact state at time t. */
	void exactState(double t, double * y) const {
		double A, B;
		exactAmplitudes(t, A, B);
		for (unsigned int i = 0; i < m_cells; ++i) {
			y[2*i] = m_phi[i]*A;
			y[2*i + 1] = m_phi[i]*B;
		}
	}

	/*! Largest absolute deviation of y from the exact state at time t. */
	double maxDeviation(double t, const double * y) const {
		double A, B;
		exactAmplitudes(t, A, B);
		double d = 0;
		for (unsigned int i = 0; i < m_cells; ++i) {
			d = std::max(d, std::fabs(y[2*i] - m_phi[i]*A));
			d = std::max(d, std::fabs(y[2*i + 1] - m_phi[i]*B));
		}
		return d;
	}

	/*! The sparsity pattern of the Jacobian in element-index form: four slots per row (a_i couples
		to a_{i-1}, a_i, b_i, a_{i+1}; b_i to b_{i-1}, a_i, b_i, b_{i+1}), ascending, the rows at
		the ends repeating their last column in the fourth slot.
	*/
	static constexpr unsigned int PATTERN_SLOTS = 4;
	std::vector<unsigned int> eidPattern() const {
		std::vector<unsigned int> indices;
		const unsigned int N = m_cells;
		for (unsigned int i = 0; i < N; ++i) {
			for (unsigned int field = 0; field < 2; ++field) {
				const unsigned int row = 2*i + field;
				std::vector<unsigned int> cols;
				if (i > 0)
					cols.push_back(row - 2);
				cols.push_back(2*i);
				cols.push_back(2*i + 1);
				if (i + 1 < N)
					cols.push_back(row + 2);
				while (cols.size() < PATTERN_SLOTS)
					cols.push_back(cols.back());
				indices.insert(indices.end(), cols.begin(), cols.end());
			}
		}
		return indices;
	}

	/*! CVODE right-hand side; the user data is the wall. */
	static int cvodeRhs(double t, N_Vector y, N_Vector ydot, void * userData) {
		static_cast<const TwoFieldWall *>(userData)->ydot(t, N_VGetArrayPointer(y), N_VGetArrayPointer(ydot));
		return 0;
	}

private:
	unsigned int		m_cells;
	double				m_h;
	std::vector<double>	m_phi;
	double				m_lambdaA;
	double				m_lambdaB;
	/*! Eigenvalues of M. */
	double				m_mu[2];
	/*! Orthonormal eigenvectors of M, m_v[k] belongs to m_mu[k]. */
	double				m_v[2][2];
};


/*! The two-field wall as a model of the solver framework: t0 = 0, dt0 = 60 s, end after two
	days (unless changed); counts its derivative evaluations.
*/
class TwoFieldWallModel : public STEPRA::ModelInterface {
public:
	explicit TwoFieldWallModel(unsigned int cells = 150, double tEnd = 2*86400.0) :
		m_wall(cells), m_tEnd(tEnd), m_y0(m_wall.n()), m_y(m_wall.n())
	{
		m_wall.initialState(m_y0.data());
		m_y = m_y0;
	}

	unsigned int n() const override { return m_wall.n(); }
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
		std::copy(y, y + m_wall.n(), m_y.begin());
		return CalculationSuccess;
	}
	CalculationResult ydot(double * ydot) override {
		++m_ydotCalls;
		m_wall.ydot(m_t, m_y.data(), ydot);
		return CalculationSuccess;
	}

	TwoFieldWall		m_wall;
	double				m_tEnd;
	std::vector<double>	m_y0;
	std::vector<double>	m_y;
	double				m_t = 0;
	unsigned long		m_ydotCalls = 0;
};

/*! The two-field wall with chosen solver objects that keeps the state at every output time and
	the largest deviation from the exact solution over all of them.
*/
class TwoFieldWallOutputModel : public TwoFieldWallModel {
public:
	explicit TwoFieldWallOutputModel(unsigned int cells = 150, double tEnd = 2*86400.0) :
		TwoFieldWallModel(cells, tEnd)
	{}

	STEPRA::IntegratorInterface * integratorInterface() override { return m_integrator; }
	STEPRA::LESInterface * lesInterface() override { return m_les; }
	STEPRA::PrecondInterface * preconditionerInterface() override { return m_precond; }
	STEPRA::JacobianInterface * jacobianInterface() override { return m_jacobian; }

	void cacheOutputs(double t, const double * y) override {
		m_maxDeviation = std::max(m_maxDeviation, m_wall.maxDeviation(t, y));
		if (m_keepOutputs) {
			m_outputTimes.push_back(t);
			m_outputs.emplace_back(y, y + m_wall.n());
		}
	}

	STEPRA::IntegratorInterface *		m_integrator = nullptr;
	STEPRA::LESInterface *				m_les = nullptr;
	STEPRA::PrecondInterface *			m_precond = nullptr;
	STEPRA::JacobianInterface *			m_jacobian = nullptr;
	/*! Whether the output states are kept (the deviation is always computed). */
	bool								m_keepOutputs = true;
	std::vector<double>					m_outputTimes;
	std::vector<std::vector<double> >	m_outputs;
	double								m_maxDeviation = 0;
};

} // namespace test

#endif // TwoFieldWallH
