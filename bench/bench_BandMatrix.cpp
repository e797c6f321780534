// Band LU factorisation and solve for the iteration matrix of a 1D heat and moisture
// transport problem: two unknowns per element (temperature and moisture content),
// each coupled to both unknowns of the neighbouring elements, so the half band width
// is 3. The solver refills and factorises this matrix at every Jacobian update and
// solves with it at every Newton iteration.

#include <algorithm>
#include <vector>

#include <benchmark/benchmark.h>

#include <KORNUM_BandMatrix.h>

namespace {

/*! Iteration matrix I - gamma*J of n unknowns (n even) in band storage with
	mu = ml = 3 and smu = 6, as the band linear solver sets it up.
*/
KORNUM::BandMatrix heatMoistureMatrix(unsigned int n) {
	const unsigned int mu = 3;
	const unsigned int ml = 3;
	KORNUM::BandMatrix m;
	m.resize(n, mu, ml, std::min(n - 1, mu + ml));
	auto at = [&m](unsigned int i, unsigned int j) -> double & { return m.m_cols[j][m.m_smu + i - j]; };

	const unsigned int elements = n/2;
	const double gamma = 60.0;			// time step times BDF coefficient, s
	// conductances of the balances divided by storage capacities, 1/s; the cross terms
	// are latent heat transport (temperature <- moisture) and thermal diffusion of vapour
	const double kTT = 2.0e-3, kTM = 4.0e-4, kMT = 1.0e-5, kMM = 5.0e-4;
	for (unsigned int e = 0; e < elements; ++e) {
		// material properties vary along the wall
		const double s = 1.0 + 0.5*((e*7919u) % 13u)/13.0;
		const unsigned int T = 2*e;
		const unsigned int M = 2*e + 1;
		double dTT = 0, dTM = 0, dMT = 0, dMM = 0;
		for (int side = -1; side <= 1; side += 2) {
			if ((side < 0 && e == 0) || (side > 0 && e + 1 == elements))
				continue;
			const unsigned int nT = static_cast<unsigned int>(static_cast<int>(T) + 2*side);
			const unsigned int nM = nT + 1;
			at(T, nT) = -gamma*s*kTT;	at(T, nM) = -gamma*s*kTM;
			at(M, nT) = -gamma*s*kMT;	at(M, nM) = -gamma*s*kMM;
			dTT += gamma*s*kTT;	dTM += gamma*s*kTM;
			dMT += gamma*s*kMT;	dMM += gamma*s*kMM;
		}
		at(T, T) = 1.0 + dTT;	at(T, M) = dTM;
		at(M, T) = dMT;			at(M, M) = 1.0 + dMM;
	}
	return m;
}


/*! The same matrix with the two balances of every element listed the other way round:
	the moisture row of an element comes before its energy row. The moisture row has only
	a small entry in the temperature column, so partial pivoting exchanges the two rows at
	every even column. The bands stay mu = ml = 3.
*/
KORNUM::BandMatrix swappedBalancesMatrix(unsigned int n) {
	const KORNUM::BandMatrix original = heatMoistureMatrix(n);
	KORNUM::BandMatrix m;
	m.resize(n, original.m_mu, original.m_ml, original.m_smu);
	for (unsigned int i = 0; i < n; ++i) {
		const unsigned int from = i ^ 1u;	// 2e <-> 2e + 1
		for (unsigned int j = (i > 3 ? i - 3 : 0); j <= std::min(n - 1, i + 3); ++j)
			m.m_cols[j][m.m_smu + i - j] = original.value(from, j);
	}
	return m;
}


void BM_BandLU(benchmark::State & state) {
	const unsigned int n = static_cast<unsigned int>(state.range(0));
	const KORNUM::BandMatrix assembled = heatMoistureMatrix(n);
	KORNUM::BandMatrix m = assembled;
	for (auto _ : state) {
		// refill as the solver does before every factorisation
		std::copy(assembled.m_data.begin(), assembled.m_data.end(), m.m_data.begin());
		benchmark::DoNotOptimize(m.lu());
		benchmark::ClobberMemory();
	}
	state.SetItemsProcessed(state.iterations()*n);
}


void BM_BandLUWithRowExchanges(benchmark::State & state) {
	const unsigned int n = static_cast<unsigned int>(state.range(0));
	const KORNUM::BandMatrix assembled = swappedBalancesMatrix(n);
	KORNUM::BandMatrix m = assembled;
	for (auto _ : state) {
		std::copy(assembled.m_data.begin(), assembled.m_data.end(), m.m_data.begin());
		benchmark::DoNotOptimize(m.lu());
		benchmark::ClobberMemory();
	}
	unsigned int exchanges = 0;
	for (unsigned int k = 0; k < n; ++k)
		if (m.m_pivots[k] != k)
			++exchanges;
	state.counters["exchanges"] = exchanges;
	state.SetItemsProcessed(state.iterations()*n);
}


void BM_BandBacksolve(benchmark::State & state) {
	const unsigned int n = static_cast<unsigned int>(state.range(0));
	KORNUM::BandMatrix m = heatMoistureMatrix(n);
	if (m.lu() != 0)
		state.SkipWithError("singular matrix");
	std::vector<double> rhs(n);
	for (unsigned int i = 0; i < n; ++i)
		rhs[i] = 1.0 + 1e-3*i;
	std::vector<double> b(n);
	for (auto _ : state) {
		std::copy(rhs.begin(), rhs.end(), b.begin());
		m.backsolve(b.data());
		benchmark::ClobberMemory();
	}
	state.SetItemsProcessed(state.iterations()*n);
}


void BM_BandMultiply(benchmark::State & state) {
	const unsigned int n = static_cast<unsigned int>(state.range(0));
	const KORNUM::BandMatrix m = heatMoistureMatrix(n);
	std::vector<double> x(n, 1.0);
	std::vector<double> y(n);
	for (auto _ : state) {
		m.multiply(x.data(), y.data());
		benchmark::ClobberMemory();
	}
	state.SetItemsProcessed(state.iterations()*n);
}

} // namespace

BENCHMARK(BM_BandLU)->Arg(200)->Arg(500)->Arg(1000)->Arg(2000);
BENCHMARK(BM_BandLUWithRowExchanges)->Arg(200)->Arg(500)->Arg(1000)->Arg(2000);
BENCHMARK(BM_BandBacksolve)->Arg(200)->Arg(500)->Arg(1000)->Arg(2000);
BENCHMARK(BM_BandMultiply)->Arg(200)->Arg(500)->Arg(1000)->Arg(2000);
