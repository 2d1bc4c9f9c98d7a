#!/usr/bin/env python3
# The longest functions of a folder of sources, longest first:
#   tools/najdluzsze_funkcje.py src [how many]
# Function lengths in a clang-formatted tree: a body opens with a brace alone on its
# line and closes with a brace at the same indent; class, struct, enum and namespace
# bodies are skipped. Length counts from the signature's first line to the closing brace.
import os, re, sys
wyniki = []
for root, _, files in os.walk(sys.argv[1]):
    for f in files:
        if not f.endswith(('.cpp', '.h')):
            continue
        p = os.path.join(root, f)
        lines = open(p, encoding='utf-8').read().split('\n')
        for i, l in enumerate(lines):
            m = re.fullmatch(r'( *)\{', l)
            if not m:
                continue
            ind = m.group(1)
            j = i - 1
            while j >= 0 and not lines[j].strip():
                j -= 1
            # the signature may span lines: walk back to its first line
            k = j
            while k > 0 and lines[k - 1].startswith(ind + ' ') and not lines[k - 1].rstrip().endswith((';', '}', '{')):
                k -= 1
            if lines[k].lstrip().startswith(':') and k > 0:
                k -= 1
            sig = ' '.join(x.strip() for x in lines[k:j + 1])
            if re.match(r'(template *<.*> *)?(class|struct|enum|namespace|union)\b', sig) or '=' in sig.split('(')[0]:
                continue
            for e in range(i + 1, len(lines)):
                if lines[e] == ind + '}' or lines[e].startswith(ind + '};'):
                    break
            wyniki.append((e - k + 1, f'{p}:{k + 1}', sig[:90]))
wyniki.sort(reverse=True)
for w in wyniki[:int(sys.argv[2]) if len(sys.argv) > 2 else 8]:
    print(*w, sep='  ')
