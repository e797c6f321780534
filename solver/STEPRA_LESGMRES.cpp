/*
 * Solves the Newton systems by GMRES, either through CVODE's module or, for implicit Euler, with
 * the cycle coded here. In own mode setup() stores the linearisation point, gamma and error
 * weights that solve() and its helpers read, so it has to run first. Each step of solve()
 * multiplies a basis vector by the matrix, orthogonalises the result into the next basis vector
 * and a Hessenberg column, and rotates that column to triangular form. The rotations also yield
 * the residual norm, so the solution is assembled only once, after the loop.
 */
#include "STEPRA_LESGMRES.h"

#include <algorithm>
#include <cmath>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>

#include "STEPRA_IntegratorImplicitEuler.h"
#include "STEPRA_IntegratorSundialsCVODE.h"
#include "STEPRA_IntegratorSundialsCVODEImpl.h"
#include "STEPRA_JacobianInterface.h"
#include "STEPRA_ModelInterface.h"
#include "STEPRA_PrecondInterface.h"
#include "STEPRA_ScopedTimer.h"
#include "cvode_spils.h"
#include "sundials_serialization.h"

namespace STEPRA {

namespace {

/*! Krylov dimension used for a setting that is not positive (the library's default). */
const int DEFAULT_KRYLOV_DIM = 5;

} // namespace


LESGMRES::LESGMRES() {
}


LESGMRES::~LESGMRES() {
}


void LESGMRES::init(ModelInterface * model, IntegratorInterface * integrator, PrecondInterface * precond,
					JacobianInterface * jacobian)
{
	const char * const FUNC_ID = "[LESGMRES::init]";
	m_model = model;
	m_integrator = integrator;
	m_precond = precond;
	m_jacobian = jacobian;
	// Cleared before the checks, so that an init() that throws leaves setup() and solve()
	// inactive.
	m_ownMode = false;
	if (model == nullptr)
		throw KOR::Exception("Missing model.", FUNC_ID);
	if (precond == nullptr)
		KOR::KOR_Message("No Preconditioner is set for LESGMRES linear equation solver.", KOR::MSG_WARNING, FUNC_ID, -1);

	if (IntegratorSundialsCVODE * cvode = dynamic_cast<IntegratorSundialsCVODE *>(integrator)) {
		const int type = cvodePreconditioningType("LESGMRES", FUNC_ID);
		const int result = CVSpgmr(cvode->cvodeMem(), static_cast<long>(model->n()), type, m_maxKrylovDim,
								   IntegratorSundialsCVODE_fLS, cvode->sunContext(), m_cvodeModule);
		if (result != 0)
			throwAttachError("CVSpgmr", result, FUNC_ID);
		setCVODEEpsLin(cvode->cvodeMem(), FUNC_ID);
		return;
	}

	IntegratorImplicitEuler * euler = dynamic_cast<IntegratorImplicitEuler *>(integrator);
	if (euler == nullptr)
		throw KOR::Exception("Error initializing Sundials GMRES linear solver: Only 'IntegratorSundialsIDA' or "
							 "'IntegratorSundialsCVODE' are suitable integrators.", FUNC_ID);
	m_cvodeModule.reset();
	m_ownMode = true;
	m_n = model->n();
	// a cycle ends after n steps at the latest: more Krylov vectors are never used
	m_m = std::min(static_cast<unsigned int>(m_maxKrylovDim > 0 ? m_maxKrylovDim : DEFAULT_KRYLOV_DIM),
				   std::max(m_n, 1u));
	// For n = 3 and a setting of 0 the dimension m is min(5, 3) = 3.
	const unsigned int n = m_n;
	const unsigned int m = m_m;
	// One subdiagonal and m superdiagonals hold the whole Hessenberg form; row m is needed for
	// h(m, m-1) of the last step.
	m_hessenberg.resize(m + 1, m, 1, m + 1);
	m_krylov.assign(static_cast<std::size_t>(m + 1)*n, 0.0);
	m_givens.assign(2*static_cast<std::size_t>(m + 1), 0.0);
	for (std::vector<double> * vec : {&m_y, &m_ydot, &m_weights, &m_x, &m_rhs, &m_t, &m_u, &m_z, &m_yPert, &m_ydotPert})
		vec->assign(n, 0.0);
	m_g.assign(m + 1, 0.0);
	m_secondPass.assign(m + 1, 0.0);

	if (m_epsLin == 0)
		m_epsLin = 0.1;
	KOR::KOR_Message(KOR::FormatString("Setting LinIterConvCoeff to %1.\n").arg(m_epsLin), KOR::MSG_PROGRESS, FUNC_ID, 1);
	// norm2() does not divide by n, so sqrt(n) converts a root-mean-square tolerance to the plain
	// norm used in solve(). For n = 100 and both coefficients 0.1, tau is 10*0.1*0.1 = 0.1.
	m_tau = std::sqrt(static_cast<double>(n))*euler->m_nonlinConvCoef*m_epsLin;
}


void LESGMRES::setup(const double * y, const double * ydot, const double * residuals, double gamma) {
	if (!m_ownMode)
		return;
	const unsigned int n = m_n;
	std::copy(y, y + n, m_y.begin());
	m_gamma = gamma;
	static_cast<const IntegratorErrorControlled *>(m_integrator)->errorWeights(*m_model, m_y.data(), m_weights.data(), n);
	std::copy(ydot, ydot + n, m_ydot.begin());
	// solve() compares this with the model's time to see whether m_ydot is still valid.
	m_ydotTime = m_model->t();
	const double t = m_integrator->t();
	if (m_jacobian != nullptr) {
		ScopedTimer timer(TIMER_JACOBIAN_GENERATION);
		m_jacobian->setup(t, m_y.data(), m_ydot.data(), residuals, gamma);
	}
	if (m_precond != nullptr) {
		ScopedTimer timer(TIMER_PRE_SETUP);
		bool jacobianCurrent = false;
		m_precond->setup(t, m_y.data(), m_ydot.data(), residuals, false, jacobianCurrent, gamma);
		++m_statNumPrecEvals;
	}
}


// Takes state, derivatives and gamma from the last setup(), not from the current model state.
void LESGMRES::precondSolve(const double * r, double * z, int side) {
	ScopedTimer timer(TIMER_PRE_SOLVE);
	m_precond->solve(0, m_y.data(), m_ydot.data(), nullptr, r, z, m_gamma, 0, side);
	++m_statNumPrecSolves;
}


void LESGMRES::solve(double * b) {
	if (!m_ownMode)
		return;
	const unsigned int n = m_n;
	const unsigned int m = m_m;
	const int type = m_precond != nullptr ? m_precond->preconditionerType() : PrecondInterface::PT_None;
	const bool left = type == PrecondInterface::PT_Left || type == PrecondInterface::PT_Both;
	const bool right = type == PrecondInterface::PT_Right || type == PrecondInterface::PT_Both;
	const double * w = m_weights.data();
	double * x = m_x.data();
	double * r0 = m_rhs.data();
	double * t = m_t.data();
	double * u = m_u.data();
	double * z = m_z.data();

	// the difference-quotient product needs the derivatives at the model's current time: the
	// setup may belong to an earlier step of a time-dependent model
	if (m_jacobian == nullptr && m_model->t() != m_ydotTime) {
		{
			// Only the derivatives are renewed; the linearisation point m_y stays that of the
			// setup.
			ScopedTimer evalTimer(TIMER_FEVAL_LS_SOLVE);
			m_model->setY(m_y.data());
			m_model->ydot(m_ydot.data());
		}
		++m_statNumRHSEvals;
		m_ydotTime = m_model->t();
	}
	// With a zero start vector the first residual is b itself, which saves a matrix product.
	std::fill(m_x.begin(), m_x.end(), 0.0);
	std::copy(b, b + n, r0);
	double * v0 = v(0);
	if (left)
		precondSolve(r0, v0, 1);
	else
		std::copy(r0, r0 + n, v0);
	// Scaling comes after the left preconditioner, so beta and all later residual norms are
	// weighted norms of the preconditioned residual.
	for (unsigned int i = 0; i < n; ++i)
		v0[i] *= w[i];
	const double beta = std::sqrt(norm2(v0, n));
	// A right-hand side that is already within tolerance gets the solution zero, which also keeps
	// a zero b away from the division by beta.
	if (beta < m_tau) {
		std::fill(b, b + n, 0.0);
		return;
	}
	const double betaInv = 1.0/beta;
	for (unsigned int i = 0; i < n; ++i)
		v0[i] *= betaInv;
	std::fill(m_hessenberg.m_data.begin(), m_hessenberg.m_data.end(), 0.0);
	// Residual norm relative to beta, up to its sign.
	double rho = 1;

	unsigned int K = 0;
	bool converged = false;
	for (unsigned int k = 0; k < m; ++k) {
		const double * vk = v(k);
		// u := P_right^-1 W^-1 v_k
		if (right) {
			for (unsigned int i = 0; i < n; ++i)
				t[i] = vk[i]/w[i];
			precondSolve(t, u, 2);
		}
		else {
			for (unsigned int i = 0; i < n; ++i)
				u[i] = vk[i]/w[i];
		}
		// t := (I - gamma J) u; u := W P_left^-1 t
		ATimesVec(u, t, 0, m_y.data(), m_ydot.data(), nullptr);
		if (left)
			precondSolve(t, u, 1);
		else
			std::copy(t, t + n, u);
		for (unsigned int i = 0; i < n; ++i)
			u[i] *= w[i];

		// The order is fixed: the first call writes column k, the second reduces it and supplies
		// the sine used for rho.
		ModifiedGramSchmidt(u, k);
		QRfactorisation(k);
		// The product of the sines gives the residual without forming x. With beta = 2 and sines
		// -0.5 and 0.1, the residual norm is 2*0.05 = 0.1.
		rho *= m_givens[2*k + 1];
		++m_statNumLinIters;
		K = k + 1;
		if (std::fabs(rho)*beta <= m_tau) {
			converged = true;
			break;
		}
		// After n steps the basis spans the whole space and no further direction exists.
		if (K == n)
			break;
	}

	double * g = m_g.data();
	std::fill(m_g.begin(), m_g.end(), 0.0);
	// In the basis v_0, v_1, ... the start residual is beta times the first unit vector.
	g[0] = beta;
	QRsolve(K, g);
	std::fill(z, z + n, 0.0);
	for (unsigned int k = 0; k < K; ++k) {
		const double * vk = v(k);
		const double gk = g[k];
		for (unsigned int i = 0; i < n; ++i)
			z[i] += gk*vk[i];
	}
	// The basis belongs to the scaled unknowns: the weights are divided out first and the right
	// preconditioner is applied after that, as for u in the loop.
	for (unsigned int i = 0; i < n; ++i)
		z[i] /= w[i];
	if (right) {
		precondSolve(z, t, 2);
		std::copy(t, t + n, z);
	}
	for (unsigned int i = 0; i < n; ++i)
		x[i] += z[i];
	std::copy(x, x + n, b);
	if (!converged)
		++m_statNumLinConvFails;
}


void LESGMRES::ATimesVec(const double * vec, double * z, double, double * y, double * ydot, double *) {
	ScopedTimer timer(TIMER_ATIMES);
	const unsigned int n = m_n;
	const double gamma = m_gamma;
	if (m_jacobian != nullptr) {
		// vec and z must be different arrays, since vec is still read after the product has been
		// written to z.
		m_jacobian->jacTimesVec(vec, z);
		for (unsigned int i = 0; i < n; ++i)
			z[i] = vec[i] - gamma*z[i];
	}
	else {
		// The absolute part keeps sigma above zero for y = 0. With n = 4, all y_i = 2 and default
		// tolerances, sigma is 4/4*1e-7 + 1e-8 = 1.1e-7.
		const double sigma = std::sqrt(norm2(y, n))/n*m_relToleranceDQ + m_absToleranceDQ;
		double * yPert = m_yPert.data();
		const double * ydotPert = m_ydotPert.data();
		for (unsigned int i = 0; i < n; ++i)
			yPert[i] = y[i] + sigma*vec[i];
		{
			ScopedTimer evalTimer(TIMER_FEVAL_LS_SOLVE);
			m_model->setY(yPert);
			m_model->ydot(m_ydotPert.data());
		}
		++m_statNumRHSEvals;
		// The difference of the derivatives divided by sigma approximates J*vec; gamma is folded
		// into the same factor.
		const double factor = gamma/sigma;
		for (unsigned int i = 0; i < n; ++i)
			z[i] = vec[i] - factor*(ydotPert[i] - ydot[i]);
	}
	++m_statNumJacTimesEvals;
}


void LESGMRES::ModifiedGramSchmidt(const double * u, unsigned int k) {
	const unsigned int n = m_n;
	const double nu = std::sqrt(norm2(u, n));
	double * next = v(k + 1);
	std::copy(u, u + n, next);
	for (unsigned int i = 0; i <= k; ++i) {
		const double * vi = v(i);
		const double hik = dotProduct(u, vi, n);
		h(i, k) = hik;
		for (unsigned int q = 0; q < n; ++q)
			next[q] -= hik*vi[q];
	}
	// Length left after the projection. The test below asks whether it is lost in rounding: for nu
	// = 1, doubles near 1000 lie about 1.1e-13 apart, so an eta of 1e-14 vanishes and triggers the
	// second pass.
	double eta = std::sqrt(norm2(next, n));
	// a second pass when the new vector vanishes against the incoming one
	if (std::fabs((eta + 1000*nu) - 1000*nu) < 1e-23) {
		double S = 0;
		for (unsigned int i = 0; i <= k; ++i) {
			const double * vi = v(i);
			const double g = dotProduct(next, vi, n);
			const double hik = h(i, k);
			if (std::fabs((g + 1000*hik) - 1000*hik) < 1e-23)
				continue;
			h(i, k) = hik + g;
			for (unsigned int q = 0; q < n; ++q)
				next[q] -= g*vi[q];
			S += g*g;
		}
		// S is the squared length removed by the second pass, so Pythagoras gives the new length
		// without another norm. Rounding can make the difference negative, hence the clamp to
		// zero.
		if (S > 1e-23)
			eta = eta*eta - S > 0 ? std::sqrt(eta*eta - S) : 0.0;
	}
	h(k + 1, k) = eta;
	// eta = 0: the solution lies in the current space, and v_{k+1} is not used any more
	if (eta != 0) {
		const double etaInv = 1.0/eta;
		for (unsigned int q = 0; q < n; ++q)
			next[q] *= etaInv;
	}
}


void LESGMRES::ClassicalGramSchmidt(const double * u, unsigned int k) {
	const unsigned int n = m_n;
	// All products are taken with the unchanged u before anything is subtracted.
	for (unsigned int i = 0; i <= k; ++i)
		h(i, k) = dotProduct(u, v(i), n);
	double * next = v(k + 1);
	std::copy(u, u + n, next);
	for (unsigned int i = 0; i <= k; ++i) {
		const double * vi = v(i);
		const double hik = h(i, k);
		for (unsigned int q = 0; q < n; ++q)
			next[q] -= hik*vi[q];
	}
	double eta = std::sqrt(norm2(next, n));
	// A loss of length by more than 1000 means strong cancellation: |u| = 1 with eta = 0.0005
	// leads to a second pass, eta = 0.01 does not.
	if (std::sqrt(norm2(u, n)) > 1000*eta) {
		double * c = m_secondPass.data();
		for (unsigned int i = 0; i <= k; ++i)
			c[i] = dotProduct(next, v(i), n);
		for (unsigned int i = 0; i <= k; ++i) {
			const double * vi = v(i);
			for (unsigned int q = 0; q < n; ++q)
				next[q] -= c[i]*vi[q];
			h(i, k) += c[i];
		}
		// Measured afresh, as the corrections have changed the vector.
		eta = std::sqrt(norm2(next, n));
	}
	h(k + 1, k) = eta;
	if (eta != 0) {
		const double etaInv = 1.0/eta;
		for (unsigned int q = 0; q < n; ++q)
			next[q] *= etaInv;
	}
}


void LESGMRES::QRfactorisation(unsigned int k) {
	double * rot = m_givens.data();
	// Column k is new, so it first has to undergo the rotations of the earlier columns, in their
	// original order.
	for (unsigned int i = 0; i < k; ++i) {
		const double c = rot[2*i];
		const double s = rot[2*i + 1];
		const double a = h(i, k);
		const double b = h(i + 1, k);
		h(i, k) = c*a - s*b;
		h(i + 1, k) = s*a + c*b;
	}
	const double a = h(k, k);
	const double b = h(k + 1, k);
	double c, s;
	// A zero subdiagonal needs no rotation. Its sine 0 makes rho zero, so solve() stops as
	// converged and never uses the unnormalised next vector.
	if (b == 0) {
		c = 1;
		s = 0;
	}
	else if (std::fabs(b) >= std::fabs(a)) {
		// Dividing by the larger entry keeps |q| at most 1, so q*q cannot overflow. For a = 3 and
		// b = 4, q = 0.75, s = -0.8 and c = 0.6, and the new diagonal is 0.6*3 + 0.8*4 = 5.
		const double q = a/b;
		s = -1/std::sqrt(1 + q*q);
		c = -s*q;
	}
	else {
		const double q = b/a;
		c = 1/std::sqrt(1 + q*q);
		s = -c*q;
	}
	// The rotated subdiagonal entry would be zero; it is not stored because no later step reads
	// it.
	h(k, k) = c*a - s*b;
	rot[2*k] = c;
	rot[2*k + 1] = s;
}


int LESGMRES::QRsolve(unsigned int K, double * g) {
	const double * rot = m_givens.data();
	// Needs K + 1 values in g, as the last rotation also changes g[K].
	for (unsigned int i = 0; i < K; ++i) {
		const double c = rot[2*i];
		const double s = rot[2*i + 1];
		const double a = g[i];
		const double b = g[i + 1];
		g[i] = c*a - s*b;
		g[i + 1] = s*a + c*b;
	}
	// Back substitution by columns: once g[k] is known, its share is taken out of the rows above.
	// The test precedes the decrement, so the unsigned index ends after 0 without wrapping into
	// the body.
	for (unsigned int k = K; k-- > 0;) {
		const double hkk = h(k, k);
		if (hkk == 0)
			return 1;
		g[k] /= hkk;
		for (unsigned int i = 0; i < k; ++i)
			g[i] -= g[k]*h(i, k);
	}
	return 0;
}


double LESGMRES::dotProduct(const double * a, const double * b, unsigned int n) {
	double sum = 0;
	for (unsigned int i = 0; i < n; ++i)
		sum += a[i]*b[i];
	return sum;
}


// Returns the square of the norm; callers take the root themselves.
double LESGMRES::norm2(const double * vec, unsigned int n) {
	double sum = 0;
	for (unsigned int i = 0; i < n; ++i)
		sum += vec[i]*vec[i];
	return sum;
}


std::size_t LESGMRES::serializationSize() const {
	if (dynamic_cast<const IntegratorSundialsCVODE *>(m_integrator) != nullptr)
		throw KOR::Exception(CVODE_STATE_NOT_SUPPORTED, "[LESGMRES::serializationSize]");
	throw KOR::Exception("Currently, when generating FMUs with rollback capabilities, LESGMRES linear equation system "
						 "solver can only be used together with CVODE.", "[LESGMRES::serializationSize]");
}


// Without CVODE nothing is written and dataPtr does not advance.
void LESGMRES::serialize(void *& /*dataPtr*/) const {
	if (dynamic_cast<const IntegratorSundialsCVODE *>(m_integrator) != nullptr)
		throw KOR::Exception(CVODE_STATE_NOT_SUPPORTED, "[LESGMRES::serialize]");
}


void LESGMRES::deserialize(void *& /*dataPtr*/) {
	if (dynamic_cast<const IntegratorSundialsCVODE *>(m_integrator) != nullptr)
		throw KOR::Exception(CVODE_STATE_NOT_SUPPORTED, "[LESGMRES::deserialize]");
}

} // namespace STEPRA
