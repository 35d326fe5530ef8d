#!/usr/bin/env python3
"""A stand-in for the live routes of the game's server, for looking at the live world by hand.

It sits in front of a running orvandel-server: its manifest names itself as the API, it answers the live
snapshot, the pictures under /live-media/ (drawn from the game's own SVG art), the speed ceiling and the
heartbeat, and passes every other request on to the real server.

    orvandel-server --data-dir DIR --port 8801 &
    tests/play/live/stand_in_server.py --upstream http://127.0.0.1:8801 --port 8802 [--maintenance MODE]
    orvandel-drive --manifest http://127.0.0.1:8802/endpoint.json ... tests/play/live/world.play

MODE is "none", "active", "soon" (10 minutes ahead) or "later" (3 hours ahead).
"""

import argparse
import datetime
import http.server
import json
import pathlib
import subprocess
import tempfile
import urllib.error
import urllib.request

ART = pathlib.Path(__file__).resolve().parents[3] / "content" / "art"
PICTURES = {
    "vulto.png": "hero_portraits/mensageiro_das_cinzas.svg",
    "forja.png": "hero_portraits/ferreiro_da_forja_negra.svg",
    "arauto.png": "enemies/arauto_do_caos.svg",
    "rei.png": "enemies/rei_sem_sombra.svg",
    "fenda.png": "arenas/fenda_do_limiar.svg",
    "coroa.png": "arenas/coroa_em_ruinas.svg",
}


def iso(moment):
    return moment.strftime("%Y-%m-%dT%H:%M:%SZ")


def snapshot(mode):
    now = datetime.datetime.now(datetime.timezone.utc)

    def entry(kind, slug, **document):
        return {"kind": kind, "slug": slug, "revision": 1, "document": document}

    entries = [
        entry("banner", "festival", title="Festival das Cinzas", description="Uma semana de fendas em chamas e recompensas em dobro.", imageUrl="/live-media/fenda.png"),
        entry("mission", "cacada", title="Caçada ao Arauto", description="Derrote inimigos da fenda antes do amanhecer.", metric="enemies_defeated", target=25, rewards=[{"type": "gold", "id": "", "quantity": 500}]),
        entry("mission", "capitulo", title="O Capítulo Perdido", description="Siga os passos da bibliotecária cega.", category="story", metric="runs_finished", target=3),
        entry("story", "coroa", title="A Coroa em Ruínas", description="O rei sem sombra desperta nas profundezas.", imageUrl="/live-media/coroa.png"),
        entry("hero", "vulto_das_cinzas", title="Vulto das Cinzas", description="Um mensageiro que voltou da fenda com recados de ninguém.", spriteUrl="/live-media/vulto.png", rarity=3, dodge=55, counterAttack=45, obtainableByGacha=True),
        entry("hero", "ferreira_rubra", title="Ferreira Rubra", description="Forja lâminas com o calor das fendas.", spriteUrl="/live-media/forja.png", rarity=2),
        entry("item", "elixir_da_aurora", title="Elixir da Aurora", description="Restaura as forças de quem atravessa a noite.", itemType=5, rarity=2, maxStack=5, buyPrice=120, sellPrice=30),
        entry("enemy", "arauto", title="Arauto do Caos", description="Anuncia a queda de cada fenda.", spriteUrl="/live-media/arauto.png"),
        entry("enemy", "rei", title="Rei sem Sombra", description="Governa o que restou da coroa.", spriteUrl="/live-media/rei.png"),
        entry("pass", "temporada_2", title="Passe da Temporada II", description="Trinta níveis de recompensas novas.", rewards=[{"type": "gems", "id": "", "quantity": 50}, {"type": "gold", "id": "", "quantity": 900}]),
        entry("event", "lua_vermelha", title="Lua Vermelha", description="Os inimigos ficam mais fortes; os baús, mais generosos.", endsAt=iso(now + datetime.timedelta(days=3))),
        entry("bundle", "pacote_inicial", title="Pacote do Viajante", description="Gemas, ouro e um herói raro.", usdCents=499, rewards=[{"type": "gems", "id": "", "quantity": 300}]),
        entry("event", "futuro", title="Ainda não", description="Só aparece amanhã.", startsAt=iso(now + datetime.timedelta(days=1))),
    ]
    result = {"version": "2026.12.29-1", "checkedAt": iso(now), "entries": entries}
    if mode == "active":
        result["maintenance"] = {"active": True, "message": "Estamos atualizando as fendas. Voltamos em instantes."}
    elif mode == "soon":
        result["maintenance"] = {"active": False, "startsAt": iso(now + datetime.timedelta(minutes=10)), "message": "Uma atualização começa em breve."}
    elif mode == "later":
        result["maintenance"] = {"active": False, "startsAt": iso(now + datetime.timedelta(hours=3)), "message": "Atualização programada."}
    return result


class Handler(http.server.BaseHTTPRequestHandler):
    upstream = ""
    own = ""
    mode = "none"
    pictures = pathlib.Path()

    def log_message(self, *args):
        pass

    def answer(self, status, body, kind="application/json"):
        self.send_response(status)
        self.send_header("Content-Type", kind)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        if self.path == "/endpoint.json":
            return self.answer(200, json.dumps({"apiUrl": self.own, "apiBaseUrl": self.own, "status": "online"}).encode())
        if self.path == "/api/live/snapshot":
            return self.answer(200, json.dumps(snapshot(self.mode)).encode())
        if self.path == "/api/v21/speed":
            return self.answer(200, b'{"maxMultiplier":32}')
        if self.path.startswith("/live-media/"):
            name = self.path[len("/live-media/"):]
            file = self.pictures / name
            if name in PICTURES and file.exists():
                return self.answer(200, file.read_bytes(), "image/png")
            return self.answer(404, b"{}")
        self.forward()

    def do_POST(self):
        if self.path == "/api/live/session/heartbeat":
            self.rfile.read(int(self.headers.get("Content-Length", "0")))
            return self.answer(200, b"{}")
        self.forward()

    def do_PUT(self):
        self.forward()

    def forward(self):
        length = int(self.headers.get("Content-Length", "0"))
        body = self.rfile.read(length) if length else None
        request = urllib.request.Request(self.upstream + self.path, data=body, method=self.command)
        for name in ("Content-Type", "Authorization"):
            if self.headers.get(name):
                request.add_header(name, self.headers[name])
        try:
            with urllib.request.urlopen(request, timeout=15) as reply:
                self.answer(reply.status, reply.read(), reply.headers.get("Content-Type", "application/json"))
        except urllib.error.HTTPError as error:
            self.answer(error.code, error.read(), error.headers.get("Content-Type", "application/json"))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--upstream", required=True)
    parser.add_argument("--port", type=int, required=True)
    parser.add_argument("--maintenance", default="none", choices=["none", "active", "soon", "later"])
    options = parser.parse_args()
    folder = pathlib.Path(tempfile.mkdtemp())
    for name, svg in PICTURES.items():
        subprocess.run(["rsvg-convert", "-w", "512", "-o", str(folder / name), str(ART / svg)], check=True)
    Handler.upstream = options.upstream.rstrip("/")
    Handler.own = "http://127.0.0.1:%d" % options.port
    Handler.mode = options.maintenance
    Handler.pictures = folder
    http.server.ThreadingHTTPServer(("127.0.0.1", options.port), Handler).serve_forever()


if __name__ == "__main__":
    main()
