"""Short-time objective intelligibility (STOI) of processed speech against its clean original,
after Taal, Hendriks, Heusdens and Jensen, "An algorithm for intelligibility prediction of
time-frequency weighted noisy speech", IEEE Trans. Audio, Speech, Lang. Process. 19(7), 2011.

Both signals at 10 kHz; frames of 256 samples (Hann window, half overlapping, a 512-point
FFT); frames of the clean speech more than 40 dB below its loudest frame are dropped from
both; 15 one-third octave bands from 150 Hz; segments of 30 frames (384 ms) in which each
band of the processed speech is scaled to the clean band's energy, clipped at 15 dB above
it, and correlated with the clean band. The score is the mean correlation.

One addition: a clip shorter than a segment once its silence is dropped (a single word, say)
is scored as one segment of the frames it has, instead of not at all.
"""
from fractions import Fraction

import numpy as np
from scipy.signal import resample_poly

RATE = 10000
FRAME = 256
FFT = 512
BANDS = 15
LOWEST_CENTRE_HZ = 150.0
SEGMENT = 30
CLIP_DB = -15.0
DYNAMIC_RANGE_DB = 40.0


def resample(x, rate, to=RATE):
    if rate == to:
        return np.asarray(x, dtype=np.float64)
    ratio = Fraction(to, rate)
    return resample_poly(np.asarray(x, dtype=np.float64), ratio.numerator, ratio.denominator)


def _window():
    # The periodic-free Hann window of the published code: no zero at either end.
    return np.hanning(FRAME + 2)[1:-1]


def _third_octave_matrix():
    freqs = np.linspace(0, RATE, FFT + 1)[: FFT // 2 + 1]
    k = np.arange(BANDS)
    centres = LOWEST_CENTRE_HZ * 2.0 ** (k / 3.0)
    lower = np.sqrt(centres * LOWEST_CENTRE_HZ * 2.0 ** ((k - 1) / 3.0))
    upper = np.sqrt(centres * LOWEST_CENTRE_HZ * 2.0 ** ((k + 1) / 3.0))
    matrix = np.zeros((BANDS, len(freqs)))
    for band in range(BANDS):
        first = np.argmin((freqs - lower[band]) ** 2)
        last = np.argmin((freqs - upper[band]) ** 2)
        matrix[band, first:last] = 1.0
    return matrix


def _frames(x):
    starts = range(0, len(x) - FRAME + 1, FRAME // 2)
    return np.array([x[s : s + FRAME] * _window() for s in starts]).reshape(-1, FRAME)


def _drop_silent_frames(clean, processed):
    """Both signals rebuilt (overlap-add) from the frames where the clean one sounds."""
    clean_frames, processed_frames = _frames(clean), _frames(processed)
    if len(clean_frames) == 0:
        return clean[:0], processed[:0]
    energy = 20 * np.log10(np.linalg.norm(clean_frames, axis=1) / np.sqrt(FRAME) + np.finfo(float).eps)
    keep = energy > energy.max() - DYNAMIC_RANGE_DB
    clean_frames, processed_frames = clean_frames[keep], processed_frames[keep]
    length = (len(clean_frames) - 1) * FRAME // 2 + FRAME
    rebuilt_clean, rebuilt_processed = np.zeros(length), np.zeros(length)
    for i in range(len(clean_frames)):
        at = i * FRAME // 2
        rebuilt_clean[at : at + FRAME] += clean_frames[i]
        rebuilt_processed[at : at + FRAME] += processed_frames[i]
    return rebuilt_clean, rebuilt_processed


def _band_envelopes(x):
    spectrum = np.fft.rfft(_frames(x), n=FFT, axis=1)
    return np.sqrt(_third_octave_matrix() @ (np.abs(spectrum) ** 2).T)


def _correlation(a, b):
    a = a - a.mean()
    b = b - b.mean()
    norms = np.linalg.norm(a) * np.linalg.norm(b)
    return float(a @ b / norms) if norms > 0 else 0.0


def stoi(clean, processed, rate):
    """STOI of processed against clean, both at rate and of the same length."""
    n = min(len(clean), len(processed))
    clean, processed = _drop_silent_frames(resample(clean[:n], rate), resample(processed[:n], rate))
    x, y = _band_envelopes(clean), _band_envelopes(processed)
    frames = x.shape[1]
    if frames < 2:
        return 0.0
    segment = min(SEGMENT, frames)
    bound = 1 + 10 ** (-CLIP_DB / 20)
    scores = []
    for end in range(segment, frames + 1):
        xs, ys = x[:, end - segment : end], y[:, end - segment : end]
        for band in range(BANDS):
            energy = np.linalg.norm(ys[band])
            if energy == 0:
                scores.append(0.0)
                continue
            scaled = ys[band] * np.linalg.norm(xs[band]) / energy
            scores.append(_correlation(xs[band], np.minimum(scaled, xs[band] * bound)))
    return float(np.mean(scores))
