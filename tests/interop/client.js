// node client.js URL: two reference clients become friends and start a match. Fails by its exit code.
const assert = require("assert");
const io = require("socket.io-client");

const next = (socket, event) => new Promise((resolve) => socket.once(event, resolve));

function ask(socket, request, payload, answer) {
  socket.emit(request, payload);
  return next(socket, answer);
}

async function player(nickname) {
  const extraHeaders = { Authorization: `Bearer key-${nickname.length}` };
  const socket = io(process.argv[2], { transports: ["websocket"], forceNew: true, extraHeaders });
  await next(socket, "Connected");
  const { id } = await ask(socket, "SetNickname", { nickname }, "FriendId");
  return [socket, id];
}

async function main() {
  const [ann, annId] = await player('Ann "木"');
  const [bob, bobId] = await player("Bob");

  ann.emit("AddFriend", { friend: bobId, player: annId });
  await ask(ann, "GetFriendsPending", { player: annId }, "FriendsPending");
  bob.emit("AddFriend", { friend: annId, player: bobId });
  assert.deepStrictEqual(await ask(bob, "GetFriends", { player: bobId }, "Friends"), {
    rows: [{ Friend: annId, nickname: 'Ann "木"' }],
  });

  const record = { data: "@_@".repeat(5000), turno: annId, fecha: "2020-01-01 00:00:00" };
  const { id } = await ask(ann, "CreateMatch", { ...record, version: "-1", owner: annId, ids: `${bobId};${annId}` }, "NewMatch");
  ann.emit("UpdateMatch", { ...record, version: "0", id: `${id}` });
  assert.deepStrictEqual(await next(bob, "Match"), {
    rows: { version: 0, Data: record.data, turno: annId, Owner: annId },
  });

  await next(ann, "pong");
}

setTimeout(() => assert.fail("the server didn't answer"), 60000);
main().then(() => process.exit(0));
