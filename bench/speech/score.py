#!/usr/bin/python3
"""Scores the one-bit playback of a speech corpus against the original recordings.

For each system, every clip of the corpus is scored by STOI against its original and
recognised by pocketsphinx (US English model) on a closed vocabulary: single words against
the list of the corpus's single words, sentences as any run of the corpus's words. A clip is
recognised when the words heard are exactly the words spoken; for sentences the words right
are counted too (the words spoken less the substituted, left out and added ones). Beside the systems, in the
same run, the original itself and reference rows: the original band-limited to
250-3,600 Hz with white noise in that band at 20, 15, 10 and 5 dB SNR.

  score.py CORPUS_DIR [NAME=CAPTURE_DIR]... [--short]

A capture directory holds CLIP.wav for each clip of the corpus: the playback as the speaker
sounds it (OVANTER_AUDIO=wav:, or capture_clips). --no-references leaves out all rows but
the systems'; --short leaves out the references and recognition, for the quick check; with --min-stoi X the run fails when a system's median
STOI is below X.
"""
import argparse
import os
import subprocess
import sys
import tempfile

import numpy as np
from scipy.io import wavfile
from scipy.signal import butter, correlate, sosfiltfilt

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import stoi  # noqa: E402

RECOGNISER_RATE = 16000
MODEL = "/usr/share/pocketsphinx/model/en-us"
REFERENCE_SNRS_DB = (20, 15, 10, 5)
REFERENCE_BAND_HZ = (250.0, 3600.0)
# The playback lags its original by the rest and ramp a clip starts with, and by the
# filters' delays; it never leads by much.
LAG_RANGE_S = (-0.010, 0.100)


def read_wav(path):
    rate, data = wavfile.read(path)
    data = data.astype(np.float64)
    if data.ndim > 1:
        data = data.mean(axis=1)
    return rate, data / 32768.0


def write_wav(path, samples, rate):
    peak = np.max(np.abs(samples)) if len(samples) else 0.0
    scaled = samples * (0.9 / peak) if peak > 0 else samples
    wavfile.write(path, rate, np.round(scaled * 32767).astype(np.int16))


def aligned(original, rate, played, played_rate):
    """The playback at the original's rate, shifted to line up with it, of its length."""
    played = stoi.resample(played, played_rate, rate)
    lags = np.arange(-len(original) + 1, len(played))
    product = correlate(played, original, mode="full", method="fft")
    allowed = (lags >= LAG_RANGE_S[0] * rate) & (lags <= LAG_RANGE_S[1] * rate)
    lag = lags[allowed][np.argmax(product[allowed])] if product[allowed].max() > 0 else 0
    shifted = played[lag:] if lag >= 0 else np.concatenate([np.zeros(-lag), played])
    shifted = np.concatenate([shifted, np.zeros(max(0, len(original) - len(shifted)))])
    return shifted[: len(original)]


def reference(original, rate, snr_db, seed):
    band = butter(2, REFERENCE_BAND_HZ, btype="bandpass", fs=rate, output="sos")
    speech = sosfiltfilt(band, original)
    noise = sosfiltfilt(band, np.random.default_rng(seed).standard_normal(len(original)))
    noise *= np.sqrt(np.mean(speech**2) / np.mean(noise**2)) / 10 ** (snr_db / 20)
    return speech + noise


def read_corpus(corpus_dir):
    clips = []
    with open(os.path.join(corpus_dir, "corpus.tsv")) as f:
        for line in f:
            name, kind, text = line.rstrip("\n").split("\t")
            clips.append((name, kind, text))
    return clips


class Recogniser:
    """pocketsphinx on a closed vocabulary: the corpus's words, and any run of its words."""

    def __init__(self, clips, work):
        self.work = work
        words = sorted({c[2] for c in clips if c[1] == "word"})
        vocabulary = sorted({w for c in clips for w in c[2].split()})
        self.grammars = {
            "word": self._grammar("words", " | ".join(words)),
            "sentence": self._grammar("sentences", "( " + " | ".join(vocabulary) + " )+"),
        }
        self.dictionary = os.path.join(work, "vocabulary.dict")
        with open(os.path.join(MODEL, "cmudict-en-us.dict")) as full, open(self.dictionary, "w") as out:
            for line in full:
                if line.split(" ", 1)[0].split("(", 1)[0] in vocabulary:
                    out.write(line)

    def _grammar(self, name, rule):
        path = os.path.join(self.work, name + ".gram")
        with open(path, "w") as f:
            f.write(f"#JSGF V1.0;\ngrammar {name};\npublic <{name}> = {rule} ;\n")
        return path

    def heard(self, kind, wav_dir, names):
        """The words heard in each of the 16 kHz WAV files wav_dir/NAME.wav."""
        control = os.path.join(self.work, "control")
        hypotheses = os.path.join(self.work, "heard")
        with open(control, "w") as f:
            f.writelines(n[: -len(".wav")] + "\n" for n in names)
        subprocess.run(
            ["pocketsphinx_batch", "-hmm", os.path.join(MODEL, "en-us"), "-jsgf", self.grammars[kind],
             "-dict", self.dictionary, "-ctl", control, "-cepdir", wav_dir, "-cepext", ".wav",
             "-adcin", "yes", "-adchdr", "44", "-hyp", hypotheses, "-logfn", os.devnull],
            check=True)
        heard = {}
        with open(hypotheses) as f:
            for line in f:
                words, _, tail = line.rstrip().rpartition("(")
                heard[tail.split()[0] + ".wav"] = words.strip()
        return heard


def score(name, clips, signals, recogniser, work):
    """signals: clip name -> (clean, processed, rate). Returns the row of the table."""
    scores = [stoi.stoi(*signals[c[0]]) for c in clips]
    row = {"system": name, "stoi_median": float(np.median(scores)), "stoi_mean": float(np.mean(scores))}
    if recogniser is None:
        return row
    wav_dir = tempfile.mkdtemp(dir=work)
    for clip, _, _ in clips:
        _, processed, rate = signals[clip]
        write_wav(os.path.join(wav_dir, clip), stoi.resample(processed, rate, RECOGNISER_RATE), RECOGNISER_RATE)
    words = [c for c in clips if c[1] == "word"]
    heard = recogniser.heard("word", wav_dir, [c[0] for c in words])
    row["word"] = (sum(heard.get(c[0], "") == c[2] for c in words), len(words))
    sentences = [c for c in clips if c[1] == "sentence"]
    heard = recogniser.heard("sentence", wav_dir, [c[0] for c in sentences])
    row["sentence"] = (sum(heard.get(c[0], "") == c[2] for c in sentences), len(sentences))
    row["sentence_words"] = (sum(words_right(c[2].split(), heard.get(c[0], "").split()) for c in sentences),
                             sum(len(c[2].split()) for c in sentences))
    return row


def words_right(spoken, heard):
    """Words spoken less the errors (substituted, left out or added), at least 0."""
    # Edit distance between the word sequences.
    previous = list(range(len(heard) + 1))
    for i, word in enumerate(spoken, 1):
        current = [i]
        for j, other in enumerate(heard, 1):
            current.append(min(previous[j] + 1, current[j - 1] + 1, previous[j - 1] + (word != other)))
        previous = current
    return max(0, len(spoken) - previous[-1])


def print_table(rows):
    header = f"{'system':<24} {'STOI median':>11} {'STOI mean':>9}"
    if any("word" in r for r in rows):
        header += f" {'words':>9} {'sentences':>9} {'sentence words':>14}"
    print(header)
    print("-" * len(header))
    for r in rows:
        line = f"{r['system']:<24} {r['stoi_median']:>11.3f} {r['stoi_mean']:>9.3f}"
        if "word" in r:
            line += "".join(f" {f'{a}/{b}':>{w}}" for (a, b), w in
                            ((r["word"], 9), (r["sentence"], 9), (r["sentence_words"], 14)))
        print(line)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("corpus")
    parser.add_argument("systems", nargs="*", help="NAME=CAPTURE_DIR")
    parser.add_argument("--short", action="store_true")
    parser.add_argument("--no-references", action="store_true", help="only the systems' rows")
    parser.add_argument("--min-stoi", type=float)
    args = parser.parse_args()

    clips = read_corpus(args.corpus)
    originals = {c[0]: read_wav(os.path.join(args.corpus, c[0])) for c in clips}
    with tempfile.TemporaryDirectory() as work:
        recogniser = None if args.short else Recogniser(clips, work)
        rows = []
        if not (args.short or args.no_references):
            same = {n: (x, x, r) for n, (r, x) in originals.items()}
            rows.append(score("original", clips, same, recogniser, work))
            for snr in REFERENCE_SNRS_DB:
                noisy = {n: (x, reference(x, r, snr, seed), r) for seed, (n, (r, x)) in enumerate(originals.items())}
                rows.append(score(f"reference {snr} dB SNR", clips, noisy, recogniser, work))
        for system in args.systems:
            name, _, directory = system.partition("=")
            played = {}
            for clip, _, _ in clips:
                rate, x = originals[clip]
                played_rate, y = read_wav(os.path.join(directory, clip))
                played[clip] = (x, aligned(x, rate, y, played_rate), rate)
            rows.append(score(name, clips, played, recogniser, work))
    print_table(rows)
    if args.min_stoi is not None:
        failing = [r["system"] for r in rows if r["stoi_median"] < args.min_stoi]
        if failing:
            print(f"median STOI below {args.min_stoi}: {', '.join(failing)}", file=sys.stderr)
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
