// node server.js [CERTIFICATE KEY]: the reference server on a free loopback port, which it prints.
const fs = require("fs");
const { Server } = require("socket.io");

const [cert, key] = process.argv.slice(2).map((file) => fs.readFileSync(file));
const web = cert ? require("https").createServer({ cert, key }) : require("http").createServer();
const io = new Server(web, { allowEIO3: true, transports: ["websocket"], pingInterval: 100, pingTimeout: 30000 });

io.on("connection", (socket) => {
  socket.on("Echo", (payload) => socket.emit("Echoed", payload));
  socket.on("Who", () => socket.emit("You", { authorization: socket.handshake.headers.authorization }));
  socket.on("Babble", () => {
    for (const packet of ["", "2[", "2{}", "2[1]", "9"]) socket.conn.write(packet);
    socket.emit("Done");
  });
  socket.on("Dismiss", () => socket.disconnect());
  socket.emit("Welcome", { id: socket.id });
});
web.listen(0, "127.0.0.1", () => console.log(web.address().port));
