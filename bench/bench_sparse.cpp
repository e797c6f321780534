// Sparse kernels on the Jacobian pattern of a 2D heat-and-moisture grid: nx x nx
// elements, two balance equations per element, five-point stencil, so every row has
// m = 10 slots (the unrolled product). Run: build/bench/bench_sparse

#include <benchmark/benchmark.h>

#include <omp.h>

#include <random>
#include <vector>

#include <KORNUMC_ilut.h>
#include <KORNUM_IndexGenerator.h>
#include <KORNUM_SparseMatrixCSR.h>
#include <KORNUM_SparseMatrixEID.h>

namespace {

/*! I - gamma*J-like matrix on the grid: dominant diagonal, random couplings. */
struct GridSystem {
	explicit GridSystem(unsigned int nx) {
		KORNUM::IndexGenerator gen;
		gen.createCartesianGrid(nx, nx, 1, KORNUM::IndexGenerator::IGT_2D);
		std::vector<unsigned int> idx;
		unsigned int m = 0;
		gen.generateSparseMatrixMappings(idx, m, 2);
		n = static_cast<unsigned int>(idx.size() / m);
		A.resize(n, m, idx.data());
		std::mt19937 rng(1);
		std::uniform_real_distribution<double> dist(-1.0, 1.0);
		for (unsigned int i = 0; i < n; ++i)
			for (unsigned int k = 0; k < m; ++k) {
				if (k > 0 && idx[i * m + k] == idx[i * m + k - 1])
					break;
				A.data()[i * m + k] = idx[i * m + k] == i ? 12.0 + dist(rng) : dist(rng);
			}
		x.assign(n, 1.0);
		for (double & v : x)
			v = dist(rng);
		y.assign(n, 0.0);
	}
	unsigned int n = 0;
	KORNUM::SparseMatrixEID A;
	std::vector<double> x, y;
};

void setCounters(benchmark::State & state, unsigned int n) {
	state.counters["unknowns"] = n;
	state.counters["threads"] = omp_get_max_threads();
}

void BM_EIDMultiply(benchmark::State & state) {
	const int saved = omp_get_max_threads();
	omp_set_num_threads(static_cast<int>(state.range(1)));
	GridSystem s(static_cast<unsigned int>(state.range(0)));
	for (auto _ : state) {
		s.A.multiply(s.x.data(), s.y.data());
		benchmark::DoNotOptimize(s.y.data());
	}
	setCounters(state, s.n);
	omp_set_num_threads(saved);
}

void BM_EIDILUFactorise(benchmark::State & state) {
	GridSystem s(static_cast<unsigned int>(state.range(0)));
	KORNUM::SparseMatrixEID M = s.A;
	const std::vector<double> values(s.A.data(), s.A.data() + s.A.dataSize());
	for (auto _ : state) {
		std::copy(values.begin(), values.end(), M.data());
		benchmark::DoNotOptimize(M.ilu());
	}
	setCounters(state, s.n);
}

void BM_EIDILUBacksolve(benchmark::State & state) {
	GridSystem s(static_cast<unsigned int>(state.range(0)));
	KORNUM::SparseMatrixEID M = s.A;
	M.ilu();
	for (auto _ : state) {
		s.y = s.x;
		M.backsolveILU(s.y.data());
		benchmark::DoNotOptimize(s.y.data());
	}
	setCounters(state, s.n);
}

/*! One preconditioned Krylov step's matrix work: z = (LU)^-1 * (A * x). */
void BM_ILUPreconditionedProduct(benchmark::State & state) {
	const int saved = omp_get_max_threads();
	omp_set_num_threads(static_cast<int>(state.range(1)));
	GridSystem s(static_cast<unsigned int>(state.range(0)));
	KORNUM::SparseMatrixEID M = s.A;
	M.ilu();
	for (auto _ : state) {
		s.A.multiply(s.x.data(), s.y.data());
		M.backsolveILU(s.y.data());
		benchmark::DoNotOptimize(s.y.data());
	}
	setCounters(state, s.n);
	omp_set_num_threads(saved);
}

/*! ILUT set-up as the preconditioner does it: values into the CSR copy, row view, factorise. */
void BM_ILUTFactoriseAndSolve(benchmark::State & state) {
	GridSystem s(static_cast<unsigned int>(state.range(0)));
	KORNUM::SparseMatrixCSR C;
	C.resizeFromEID(s.n, s.A.elementsPerRow(), s.A.index().data());
	C.parseFromEID(s.n, s.A.elementsPerRow(), s.A.index().data(), s.A.data());
	std::vector<int> ja(C.ja().begin(), C.ja().end());
	std::vector<int> count(s.n);
	std::vector<int *> jrow(s.n);
	std::vector<double *> vrow(s.n);
	for (unsigned int i = 0; i < s.n; ++i) {
		count[i] = static_cast<int>(C.ia()[i + 1] - C.ia()[i]);
		jrow[i] = ja.data() + C.ia()[i];
		vrow[i] = C.data() + C.ia()[i];
	}
	kornum_row_matrix view = {static_cast<int>(s.n), count.data(), jrow.data(), vrow.data()};
	kornum_ilut_factors F = {};
	for (auto _ : state) {
		kornum_free_ilut(&F);
		benchmark::DoNotOptimize(kornum_ilut(&view, &F, 10, 0.001, nullptr));
		kornum_lutsolve(s.x.data(), s.y.data(), &F);
		benchmark::DoNotOptimize(s.y.data());
	}
	kornum_free_ilut(&F);
	setCounters(state, s.n);
}

} // namespace

// grid sizes 50 x 50, 100 x 100 and 200 x 200 elements (5000 to 80000 unknowns);
// second argument: thread count, given explicitly (the runtime's default team takes every
// core and oversubscribes a loaded machine)
BENCHMARK(BM_EIDMultiply)->ArgsProduct({{50, 100, 200}, {1, 2, 4}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EIDILUFactorise)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EIDILUBacksolve)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ILUPreconditionedProduct)->ArgsProduct({{50, 100, 200}, {1, 2, 4}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ILUTFactoriseAndSolve)->Arg(50)->Arg(100)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
